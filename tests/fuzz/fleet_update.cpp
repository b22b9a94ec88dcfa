// The fleet-update reader: the input is the document of one update, read and then applied to a small fleet.
#include "dispatch/fleetreport.h"
#include "tests/fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (silenceLog(), true);
    (void)silenced;

    const auto report = FleetReport::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!report)
        return 0;
    FleetLists fleet{{UserTruck{.id = 1}, UserTruck{.id = 2}, UserTruck{.id = 1}}, {Drivers{.id = 1}}};
    report->applyTo(fleet);
    UserDB user;
    report->applyTo(user);
    Company company;
    report->applyTo(company);
    return 0;
}
