/*
 * Turns the servers' XML into records. A document is parsed, the nodes of one tag are gathered
 * from it, and readColumns copies each child's text into the record field that its column names.
 * Failures travel as Unreadable, which readAll catches per element, so one bad element does not
 * cost the others.
 */
#include "core/requests/xml.h"

#include <QDebug>
#include <QMetaProperty>

namespace xml {

pugi::xml_document parse(const QByteArray& text)
{
    pugi::xml_document document;
    // The extra flag keeps text of nothing but white space when it is an element's sole content;
    // by default pugixml drops it.
    if (!document.load_buffer(text.constData(), size_t(text.size()), pugi::parse_default | pugi::parse_ws_pcdata_single,
                              pugi::encoding_utf8))
        throw Unreadable("the XML document");
    return document;
}

std::vector<pugi::xml_node> elements(const pugi::xml_node& root, const char* tag)
{
    std::vector<pugi::xml_node> found;
    root.find_node([&](const pugi::xml_node& node) {
        if (qstrcmp(node.name(), tag) == 0)
            found.push_back(node);
        // Answering false keeps find_node walking, so the search visits the whole tree and also
        // finds matches nested in matches.
        return false;
    });
    return found;
}

QString childText(const pugi::xml_node& element, const char* child)
{
    const auto node = element.child(child);
    if (!node)
        throw Unreadable(child);
    return QString::fromUtf8(node.text().get());
}

void readColumns(const pugi::xml_node& element, std::span<const Column> columns, const QMetaObject& type, void* record)
{
    for (const auto& [child, field] : columns)
        setField(fieldOf(type, field ? field : child), record, childText(element, child));
}

void logSkipped(const char* tag, const Unreadable& failure)
{
    qCritical("Skipped an element %s. %s", tag, failure.what());
}

} // namespace xml
