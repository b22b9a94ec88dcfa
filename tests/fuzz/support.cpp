/*
 * Turns the fuzzer's raw bytes into the path and document that the readers take, and mutes Qt's
 * log.
 */
#include "tests/fuzz/support.h"

#include <QtGlobal>

void silenceLog()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

std::pair<QByteArray, QByteArray> splitFirstLine(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype end = input.indexOf('\n');
    // Without a line break the whole input is the document; "a\nb" gives "a" and "b", without the
    // break.
    if (end < 0)
        return {{}, input};
    return {input.left(end), input.mid(end + 1)};
}

std::pair<QString, QByteArray> pathAndReply(const uint8_t* data, size_t size)
{
    static const bool silenced = (silenceLog(), true);
    (void)silenced;
    auto [path, body] = splitFirstLine(data, size);
    return {QString::fromUtf8(path), body};
}
