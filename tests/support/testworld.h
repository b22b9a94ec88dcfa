#pragma once

#include <QProcess>

/// A local world of a test's own, whose clock stands still until it is moved.
class TestWorld {
public:
    TestWorld(const QString& folder, qint64 time);
    ~TestWorld();

    QString address() const { return address_; }
    qint64 time() const { return time_; }
    void setTime(qint64 time);
    void kill();

    /// Arranges or inspects the world's state. Gives the first column of the first row, if there is one.
    QString sql(const QString& statement) const;

private:
    QString readLine();

    QProcess process_;
    QString folder_;
    QString address_;
    qint64 time_;
};
