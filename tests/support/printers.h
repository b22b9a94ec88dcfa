#pragma once

#include "core/requests/form.h"

#include <gmock/gmock.h>

// How GoogleTest shows the game's values when an expectation fails.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    PrintTo(QString::fromUtf8(bytes), out);
}

inline void PrintTo(const FormField& field, std::ostream* out)
{
    *out << field.name.toStdString() << '=' << field.value.toStdString();
}
