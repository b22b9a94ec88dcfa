#pragma once

#include "core/records/record.h"

#include <pugixml.hpp>
#include <span>
#include <vector>

/// Table-driven reading of the servers' XML documents. It touches no shared state, so a worker thread may use it.
namespace xml {

/// A child element and the record field that it fills; without a field, the one of the child's own name.
struct Column {
    const char* child;
    const char* field = nullptr;
};

/// Throws Unreadable when `text` is not well-formed.
pugi::xml_document parse(const QByteArray& text);
/// The elements of this tag anywhere in the document, in document order.
std::vector<pugi::xml_node> elements(const pugi::xml_node& root, const char* tag);
/// The text of a child element; throws Unreadable when there is no such child.
QString childText(const pugi::xml_node& element, const char* child);

void readColumns(const pugi::xml_node& element, std::span<const Column> columns, const QMetaObject& type, void* record);

/// `record` with the columns read from `element`; throws Unreadable for a missing child or a bad number.
template <class T>
T read(const pugi::xml_node& element, std::span<const Column> columns, T record = {})
{
    readColumns(element, columns, T::staticMetaObject, &record);
    return record;
}

void logSkipped(const char* tag, const Unreadable& failure);

/// One record for each element of this tag. An element that cannot be read is logged and left out.
template <class T>
QList<T> readAll(const pugi::xml_node& root, const char* tag, std::span<const Column> columns)
{
    QList<T> records;
    for (const auto& element : elements(root, tag)) {
        try {
            records.append(read<T>(element, columns));
        } catch (const Unreadable& failure) {
            logSkipped(tag, failure);
        }
    }
    return records;
}

} // namespace xml
