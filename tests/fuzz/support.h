#pragma once

#include "core/records/record.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <utility>

/// What the readers log about bad input is expected by the thousand; it is dropped, and so is its cost.
void silenceLog();

/// The input as two texts, split at its first line break: usually a path or a choice, then a document.
std::pair<QByteArray, QByteArray> splitFirstLine(const uint8_t* data, size_t size);

/// The input as a path on its first line and the reply below it, with the log silenced once for the whole run.
std::pair<QString, QByteArray> pathAndReply(const uint8_t* data, size_t size);

/// Runs one strict read; a refusal of bad input is the answer expected, anything else reaches the fuzzer.
template <class Read>
void attempt(Read read)
{
    try {
        (void)read();
    } catch (const Unreadable&) {
    }
}
