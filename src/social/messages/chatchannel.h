#pragma once

#include "core/records/social.h"

#include <functional>

/// What the chat window and the mini-chat have in common.
namespace chatChannel {

bool isPartnership();
int current();

/// Runs `fetch` if the current channel may have a line after `lastChatID`.
void whenNewerThan(qint64 lastChatID, const QObject* context, const std::function<void()>& fetch);

/// "name: text"
QString oneLine(const ChatMsg& line);

} // namespace chatChannel
