/*
 * Listens to the log and posts chosen messages as error reports. reportType() decides whether a
 * message counts, HandleLog() limits the rate and drops two known texts, and withoutSecrets()
 * masks session values in the message text before it is sent.
 */
#include "core/errorhandler.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "platform/log.h"

#include <QRegularExpression>

namespace {

/// What the servers call this kind of line; empty for those that are not reported.
QString reportType(QtMsgType type, const QString& text)
{
    // An exception that escapes a layout's script reaches the log as a mere warning.
    static const QRegularExpression scriptException(R"(\.qml:\d+: \w*Error: )");
    // "Main.qml:12: TypeError: x" matches; a warning without a line number and an error name is
    // not reported.
    if (type == QtWarningMsg && text.contains(scriptException))
        return "Exception";
    return type == QtCriticalMsg ? "Error" : type == QtFatalMsg ? "Assert" : "";
}

QString withoutSecrets(QString text)
{
    for (const auto& secret : {User::me.RUNNING_PASS, User::me.RUNNING_TOKEN, ENV::SERVER_TOKEN}) {
        // Replacing an empty text would put the stars between all characters.
        if (!secret.isEmpty())
            text.replace(secret, "***");
    }
    return text;
}

} // namespace

ErrorHandler::ErrorHandler()
{
    platform::onLog(
        this, [this](QtMsgType type, const QString& text, const QString& origin) { HandleLog(text, origin, type); });
}

void ErrorHandler::HandleLog(const QString& logString, const QString& stackTrace, QtMsgType type)
{
    const QString kind = reportType(type, logString);
    if (lastSent >= GLOBAL::server_time || kind.isEmpty() ||
        logString.contains("dllnotfoundexception", Qt::CaseInsensitive) ||
        logString.contains("Screen position out of view frustum"))
        return;

    // Set before posting, so errors logged meanwhile send nothing more. A report at second 100
    // blocks further ones through 102. While the clock still stands at 0, nothing is sent.
    lastSent = GLOBAL::server_time + 2;
    GLOBAL::online("errorReport", ENV::URL_AUTH,
                   {{"output", withoutSecrets(logString)}, {"stack", stackTrace}, {"type", kind}})
        .bare()
        .once()
        .silent();
}
