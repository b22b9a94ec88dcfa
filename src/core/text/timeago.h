#pragma once

#include <QString>

/// How long ago a moment of the server clock was, in the words that each kind of row uses. Empty: show no time.
namespace timeAgo {

/// For messages, conversations and chat lines, inside the label ago_time.
QString message(qint64 moment);
QString logEntry(qint64 moment);
/// As a log entry, but silent from two days on.
QString notification(qint64 moment);

} // namespace timeAgo
