// The world-data reader: the input is the XML document of a login reply.
#include "core/records/account.h"
#include "tests/fuzz/support.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (silenceLog(), true);
    (void)silenced;

    const std::string document(reinterpret_cast<const char*>(data), size);
    const nlohmann::json reply{{"status", "success"}, {"data", {{"xml", document}}}};
    const auto text = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    try {
        (void)UserDB::storeWorldXml(Json::parse(QByteArray::fromStdString(text)));
    } catch (const Unreadable&) {
    }
    return 0;
}
