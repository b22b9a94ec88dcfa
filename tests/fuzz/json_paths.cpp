// The JSON path reader: the first line is a dotted path, the rest a reply.
#include "core/requests/json.h"
#include "tests/fuzz/support.h"

namespace {

void readAll(const Json& value, const QString& path)
{
    (void)value.text(path);
    (void)value.dump();
    (void)value.keys();
    (void)value.has(path);
    // Each strict reader on its own, so that one refusal does not hide the others.
    attempt([&] { return value.whole(path); });
    attempt([&] { return value.integer(path); });
    attempt([&] { return value.decimal(path); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto input = pathAndReply(data, size);
    const QString& path = input.first;
    const QByteArray& body = input.second;
    const Json document = Json::parse(body);
    readAll(document, path);

    const Json found = document.at(path);
    readAll(found.unwrapped(), {});
    for (const Json& item : found.items())
        readAll(item, {});
    for (const QString& key : found.keys())
        readAll(found.member(key), {});

    const QString response = QString::fromUtf8(body);
    (void)json::get(path, response);
    (void)json::get(path, response, "rows");
    (void)json::get(path, response, "row", true);
    return 0;
}
