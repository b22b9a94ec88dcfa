/*
 * Launches the world program as a child process and turns what it prints into two signals.
 * Standard output is scanned for the line that carries the address. Standard error stays buffered
 * until then, so that it can serve as the reason if the process ends first.
 */
#include "app/localworld.h"

#include <QCoreApplication>
#include <cstdio>

LocalWorld::LocalWorld(const QStringList& arguments)
{
    connect(&process_, &QProcess::readyReadStandardOutput, this, [this] {
        while (process_.canReadLine()) {
            const auto line = QString::fromUtf8(process_.readLine()).trimmed();
            // The address is whatever follows the last space, and the exchange lets only the first
            // such line through.
            if (line.startsWith("listening on ") && !std::exchange(listening_, true))
                emit listening(line.section(' ', -1));
        }
    });
    connect(&process_, &QProcess::readyReadStandardError, this, [this] {
        if (listening_)
            std::fputs(process_.readAllStandardError().constData(), stderr);
    });
    connect(&process_, &QProcess::finished, this, [this] {
        if (!listening_)
            emit failed(QString::fromUtf8(process_.readAllStandardError()).simplified());
    });
    // Queued, because start() below may fail at once, before the creator has connected to
    // failed().
    connect(
        &process_, &QProcess::errorOccurred, this,
        [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                emit failed(process_.errorString());
        },
        Qt::QueuedConnection);
    process_.start(QCoreApplication::applicationDirPath() + "/dunvarel-world",
                   arguments + QStringList{"--watch-input"});
}

LocalWorld::~LocalWorld()
{
    // Cut off first, so that the ending awaited below is not reported as a failure.
    process_.disconnect(this);
    process_.closeWriteChannel();
    process_.waitForFinished(2000);
}
