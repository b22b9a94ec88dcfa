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
    if (end < 0)
        return {{}, input};
    return {input.left(end), input.mid(end + 1)};
}
