#pragma once

#include "core/records/record.h"

#include <QStringList>
#include <memory>

/// Names of record fields.
using Fields = QList<const char*>;

/// A value inside a JSON text that was parsed once; cheap to copy. Paths are dotted ("data.user.id"); the default
/// path, null, is the value itself. The strict readers throw Unreadable, which the request road catches and reports:
/// read all values first and change records afterwards, and nothing is ever left half changed.
class Json {
public:
    /// The missing value, as is the result of parsing what is not JSON.
    Json() = default;
    static Json parse(const QByteArray& text);
    static Json parse(const QString& text) { return parse(text.toUtf8()); }

    bool exists() const { return node_ != nullptr; }
    bool isObject() const;
    bool isArray() const;
    bool has(const QString& path) const { return at(path).exists(); }

    /// The value at `path`; missing when a step names no member of an object.
    Json at(const QString& path) const;
    /// The member of exactly this name, dots and all.
    Json member(const QString& name) const;
    QList<Json> items() const;
    QStringList keys() const;
    /// This value, or what it holds when it is a text that holds JSON.
    Json unwrapped() const;

    /// Strings decoded, numbers as their digits, objects and arrays without their brackets; "" for null or missing.
    QString text(const QString& path = {}) const;
    /// The value as compact JSON, brackets and quotes included; "" when missing.
    QString dump() const;

    /// Strict numbers; a string that holds one will do.
    qint64 whole(const QString& path = {}) const;
    int integer(const QString& path = {}) const;
    double decimal(const QString& path = {}) const;

    /// The record mapper: unknown keys are ignored, and missing or empty ones leave their field at its default.
    template <class T>
    T record(const QString& path = {}) const
    {
        T result;
        require(path).fill(T::staticMetaObject, &result);
        return result;
    }

    /// The records of the array at `path`. An element that cannot be read is logged and left out.
    template <class T>
    QList<T> list(const QString& path = {}) const
    {
        QList<T> result;
        require(path).forEachRecord([&](const Json& item) { result.append(item.record<T>()); });
        return result;
    }

    /// Sets these fields of `record` from the keys of the same names, all of them or none. Every number must be there.
    template <class T>
    void readInto(T& record, const Fields& fields) const
    {
        T changed = record;
        readFields(T::staticMetaObject, &changed, fields);
        record = std::move(changed);
    }

    /// A whole record, read key by key as in readInto(); the fields in `except` stay at their defaults.
    template <class T>
    T strictRecord(const QString& path, const Fields& except = {}) const
    {
        T result;
        require(path).readFields(T::staticMetaObject, &result, allFields(T::staticMetaObject, except));
        return result;
    }

private:
    explicit Json(std::shared_ptr<const void> node) : node_(std::move(node)) {}
    Json child(const void* node) const { return Json({node_, node}); }

    Json require(const QString& path) const;
    QString fieldText() const;
    void fill(const QMetaObject& type, void* record) const;
    void forEachRecord(const std::function<void(const Json&)>& read) const;
    void readFields(const QMetaObject& type, void* record, const Fields& fields) const;
    static Fields allFields(const QMetaObject& type, const Fields& except);

    /// Points into the parsed document and keeps all of it alive. Untyped, to keep the parser out of this header.
    std::shared_ptr<const void> node_;
};

namespace json {

/// The text at the dotted path `field` of a JSON text. With a `type`, the array (or with `forceJson` the object)
/// found there is wrapped under that key.
QString get(const QString& field, const QString& response, const QString& type = {}, bool forceJson = false);

} // namespace json
