/*
 * Converts text to numbers and stores them in record fields through Qt's meta-objects. Text that
 * is no number, or one out of range, ends in Unreadable carrying the key, so the parsers never
 * fall back to zero.
 */
#include "core/records/record.h"

#include <QMetaProperty>
#include <cfloat>
#include <cmath>

qint64 parseWhole(QStringView text, const QString& key)
{
    bool readable = false;
    const qint64 value = text.toLongLong(&readable);
    // Far beyond any real figure, and far enough from the type's end that sums and prices cannot overflow.
    constexpr qint64 limit = qint64(1) << 56;
    if (!readable || value > limit || value < -limit)
        throw Unreadable(key);
    return value;
}

int parseInt(QStringView text, const QString& key)
{
    const qint64 value = parseWhole(text, key);
    // 3000000000 passes parseWhole() but does not fit an int, and throws here instead of wrapping.
    if (!std::in_range<int>(value))
        throw Unreadable(key);
    return int(value);
}

double parseDecimal(QStringView text, const QString& key)
{
    bool readable = false;
    const double value = text.toDouble(&readable);
    if (!readable || !std::isfinite(value))
        throw Unreadable(key);
    return value;
}

void setField(const QMetaProperty& field, void* record, const QString& text)
{
    const auto value = [&]() -> QVariant {
        switch (field.metaType().id()) {
        case QMetaType::Int:
            return parseInt(text, field.name());
        case QMetaType::LongLong:
            return parseWhole(text, field.name());
        case QMetaType::Float:
            // Narrowing a double beyond float's range is undefined, so 1e39 is stored as FLT_MAX.
            return float(std::clamp<double>(parseDecimal(text, field.name()), -FLT_MAX, FLT_MAX));
        case QMetaType::Double:
            return parseDecimal(text, field.name());
        default:
            // Text fields take anything, the empty string included.
            return text;
        }
    }();
    field.writeOnGadget(record, value);
}

QMetaProperty fieldOf(const QMetaObject& type, const char* name)
{
    const int index = type.indexOfProperty(name);
    Q_ASSERT_X(index >= 0, type.className(), name);
    return type.property(index);
}
