#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <stdexcept>

/// Opens a plain record whose FIELDs are named like the keys that fill them. Money and times are qint64.
#define RECORD(Name)                                                                                                   \
    Q_GADGET                                                                                                           \
public:                                                                                                                \
    bool operator==(const Name&) const = default;

#define FIELD(Type, name)                                                                                              \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
    Type name{};

/// A value that a server should have sent is missing, or is not what it should be.
/// The text names the key only: values may be secret, and the text is logged.
class Unreadable : public std::runtime_error {
public:
    explicit Unreadable(const QString& key) : std::runtime_error("Unreadable value: " + key.toStdString()) {}
};

/// Strict readers of numbers, with a decimal point in every locale. `key` names the value in the Unreadable.
qint64 parseWhole(QStringView text, const QString& key);
int parseInt(QStringView text, const QString& key);
double parseDecimal(QStringView text, const QString& key);

/// Sets the record's field to what `text` says, read strictly as the field's type.
void setField(const QMetaProperty& field, void* record, const QString& text);
/// The field of this name; asking for one that the record lacks is a programming error.
QMetaProperty fieldOf(const QMetaObject& type, const char* name);

/// The record with this id, or null. The pointer is good until the list is next changed.
template <class List>
auto* findById(List& records, qint64 id)
{
    const auto found = std::ranges::find_if(records, [id](const auto& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}
