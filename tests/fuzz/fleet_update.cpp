// The fleet-update reader: the input is the document of one update.
#include "dispatch/fleetreport.h"
#include "tests/fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (silenceLog(), true);
    (void)silenced;

    (void)FleetReport::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
