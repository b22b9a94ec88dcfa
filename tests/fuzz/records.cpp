// The record mapper: a reply read into records leniently, strictly and field by field, nested lists included.
#include "core/records/account.h"
#include "tests/fuzz/support.h"

namespace {

template <class Read>
void attempt(Read read)
{
    try {
        read();
    } catch (const Unreadable&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (silenceLog(), true);
    (void)silenced;

    const auto [pathText, body] = splitFirstLine(data, size);
    const QString path = QString::fromUtf8(pathText);
    const Json reply = Json::parse(body);

    attempt([&] { (void)reply.record<UserDB>(path); });
    attempt([&] { (void)reply.record<Company>(path); });
    attempt([&] { (void)reply.list<UserTruck>(path); });
    attempt([&] { (void)reply.list<Drivers>(path); });
    attempt([&] { (void)reply.strictRecord<Mechanics>(path, {"other_mechanics_blocked"}); });
    attempt([&] {
        UserTrailer trailer;
        reply.at(path).readInto(trailer, {"id", "truck_id", "capacity"});
    });
    attempt([&] { (void)Drivers::storeJson(reply, path); });
    attempt([&] { (void)BlackList::storeJson(reply); });
    return 0;
}
