// The record mapper: a reply read into records leniently, strictly and field by field, nested lists included.
#include "core/records/account.h"
#include "tests/fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Lambdas below capture the path, which clang 14 refuses for a structured binding.
    const auto input = pathAndReply(data, size);
    const QString& path = input.first;
    const QByteArray& body = input.second;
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
