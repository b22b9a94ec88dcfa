#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <utility>

/// What the readers log about bad input is expected by the thousand; it is dropped, and so is its cost.
void silenceLog();

/// The input as two texts, split at its first line break: usually a path or a choice, then a document.
std::pair<QByteArray, QByteArray> splitFirstLine(const uint8_t* data, size_t size);
