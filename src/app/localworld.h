#pragma once

#include <QProcess>

/// The local world as a child process. It watches its standard input, so it ends however the game ends.
class LocalWorld : public QObject {
    Q_OBJECT

public:
    explicit LocalWorld(const QStringList& arguments);
    ~LocalWorld() override;

signals:
    void listening(const QString& address);
    /// It ended before it listened.
    void failed(const QString& reason);

private:
    QProcess process_;
    bool listening_ = false;
};
