/*
 * Runs the world as a child process and steers it by lines on its standard input and output, while
 * sql() goes past the process, straight to the database file in the world's folder.
 */
#include "tests/support/testworld.h"

#include <QCoreApplication>
#include <SQLiteCpp/SQLiteCpp.h>

TestWorld::TestWorld(const QString& folder, qint64 time) : folder_(folder), time_(time)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationDirPath() + "/dunvarel-world",
                   {"--data", folder, "--manual-clock", "--time", QString::number(time)});
    address_ = readLine().section(' ', -1);
}

TestWorld::~TestWorld()
{
    kill();
}

void TestWorld::setTime(qint64 time)
{
    time_ = time;
    if (process_.state() != QProcess::Running)
        return;
    process_.write("time " + QByteArray::number(time) + "\n");
    // Reads the answer away, or the next readLine() would take it for its own.
    readLine();
}

void TestWorld::kill()
{
    process_.kill();
    process_.waitForFinished();
}

QString TestWorld::sql(const QString& statement) const
{
    // Waits up to 5000 ms for a lock, since the running world may be using the same file.
    SQLite::Database database((folder_ + "/world.sqlite3").toStdString(), SQLite::OPEN_READWRITE, 5000);
    SQLite::Statement query(database, statement.toStdString());
    return query.executeStep() ? QString::fromStdString(query.getColumn(0).getString()) : QString();
}

QString TestWorld::readLine()
{
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead())
            throw std::runtime_error("the local world does not answer");
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
}
