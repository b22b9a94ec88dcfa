#pragma once

#include <QObject>

/// Posts the errors of the log to the authentication server, at most one every few seconds.
class ErrorHandler : public QObject {
public:
    ErrorHandler();

private:
    void HandleLog(const QString& logString, const QString& stackTrace, QtMsgType type);

    qint64 lastSent = 0;
};
