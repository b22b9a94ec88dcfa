/*
 * Parses a JSON text once and hands out Json values that point into the shared document. at()
 * walks a path through member(), and the readers turn the node it finds into text, numbers or
 * records. Two mappers fill records through Qt's meta-objects: fill() is lenient and recursive,
 * leaving absent fields at their defaults, while readFields() handles flat fields and insists on
 * each number. Both report trouble by throwing Unreadable, which forEachRecord() catches for each
 * element.
 */
#include "core/requests/json.h"

#include <QDebug>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <nlohmann/json.hpp>

namespace {

using Node = nlohmann::ordered_json;

/// Printing is recursive, so a document nested without end must not get in.
constexpr int deepestNesting = 64;

const Node& nodeOf(const std::shared_ptr<const void>& node)
{
    // A missing value is read as JSON null, so callers need no null check; exists() tells the two
    // apart.
    static const Node missing;
    return node ? *static_cast<const Node*>(node.get()) : missing;
}

} // namespace

Json Json::parse(const QByteArray& text)
{
    bool tooDeep = false;
    // Once the limit is passed, tooDeep stays set and the callback rejects all that follows; the
    // flag, not what remains of the document, decides the result.
    const auto watchDepth = [&](int depth, Node::parse_event_t, Node&) {
        tooDeep = tooDeep || depth > deepestNesting;
        return !tooDeep;
    };
    // The final false turns off exceptions, so malformed text gives a discarded document and
    // thereby a missing value.
    auto document = std::make_shared<const Node>(Node::parse(text.begin(), text.end(), watchDepth, false));
    return tooDeep || document->is_discarded() ? Json() : Json(std::move(document));
}

bool Json::isObject() const
{
    return nodeOf(node_).is_object();
}

bool Json::isArray() const
{
    return nodeOf(node_).is_array();
}

Json Json::at(const QString& path) const
{
    Json value = *this;
    // An empty path that is not null does not mean this value: it splits into one empty step.
    if (!path.isNull()) {
        for (const auto& step : path.split('.'))
            value = value.member(step);
    }
    return value;
}

Json Json::member(const QString& name) const
{
    const auto& node = nodeOf(node_);
    // find() gives end() for anything but an object, so a path cannot step into an array.
    const auto found = node.find(name.toStdString());
    return found == node.end() ? Json() : child(&*found);
}

QList<Json> Json::items() const
{
    QList<Json> result;
    if (isArray()) {
        for (const auto& item : nodeOf(node_))
            result.append(child(&item));
    }
    return result;
}

QStringList Json::keys() const
{
    QStringList result;
    if (isObject()) {
        for (const auto& entry : nodeOf(node_).items())
            result.append(QString::fromStdString(entry.key()));
    }
    return result;
}

Json Json::unwrapped() const
{
    return nodeOf(node_).is_string() ? parse(text()) : *this;
}

QString Json::text(const QString& path) const
{
    const Json value = at(path);
    const auto& node = nodeOf(value.node_);
    if (node.is_null())
        return "";
    if (node.is_string())
        return QString::fromStdString(node.get_ref<const std::string&>());
    // Seven significant digits hide float noise: 0.30000001192 becomes "0.3". The second
    // conversion avoids an exponent, so 1234567.8 becomes "1234568" and not "1.234568e+06".
    if (node.is_number_float())
        return QLocale::c().toString(QString::number(node.get<double>(), 'g', 7).toDouble(), 'f',
                                     QLocale::FloatingPointShortest);
    return node.is_structured() ? value.dump().mid(1).chopped(1) : value.dump();
}

QString Json::dump() const
{
    return exists() ? QString::fromStdString(nodeOf(node_).dump()) : QString();
}

qint64 Json::whole(const QString& path) const
{
    return parseWhole(at(path).fieldText(), path);
}

int Json::integer(const QString& path) const
{
    return parseInt(at(path).fieldText(), path);
}

double Json::decimal(const QString& path) const
{
    return parseDecimal(at(path).fieldText(), path);
}

Json Json::require(const QString& path) const
{
    Json value = at(path);
    if (!value.exists())
        throw Unreadable(path);
    return value;
}

/// What a field is read from. Unlike text(), it keeps all digits of a number and the brackets of an object.
QString Json::fieldText() const
{
    const auto& node = nodeOf(node_);
    if (node.is_number_float())
        return QLocale::c().toString(node.get<double>(), 'f', QLocale::FloatingPointShortest);
    return node.is_structured() ? dump() : text();
}

void Json::fill(const QMetaObject& type, void* record) const
{
    if (!isObject())
        throw Unreadable(type.className());

    for (int index = 0; index < type.propertyCount(); ++index) {
        const QMetaProperty field = type.property(index);
        const Json value = member(field.name());
        if (nodeOf(value.node_).is_null())
            continue;

        const QMetaType kind = field.metaType();
        QVariant nested(kind);
        if (kind.flags() & QMetaType::IsGadget) {
            // Unlike a list element, a nested record that cannot be read throws through and fails
            // the record around it.
            value.fill(*kind.metaObject(), nested.data());
            field.writeOnGadget(record, nested);
        } else if (kind.id() >= QMetaType::User) {
            auto list = nested.view<QSequentialIterable>();
            value.forEachRecord([&](const Json& item) {
                QVariant element(list.valueMetaType());
                item.fill(*list.valueMetaType().metaObject(), element.data());
                list.addValue(element);
            });
            field.writeOnGadget(record, nested);
        } else if (const QString text = value.fieldText(); !text.isEmpty()) {
            // Whole fields drop a fraction before the strict parse: "12.75" is read as 12.
            // readFields() makes no such cut and would throw.
            const bool whole = kind.id() == QMetaType::Int || kind.id() == QMetaType::LongLong;
            setField(field, record, whole ? text.section('.', 0, 0) : text);
        }
    }
}

void Json::forEachRecord(const std::function<void(const Json&)>& read) const
{
    if (!isArray())
        throw Unreadable("a list");
    for (const Json& item : items()) {
        try {
            read(item);
        } catch (const Unreadable& failure) {
            qCritical() << failure.what();
        }
    }
}

void Json::readFields(const QMetaObject& type, void* record, const Fields& fields) const
{
    if (!isObject())
        throw Unreadable(type.className());
    // An absent key arrives as "", which a number field rejects and a text field takes.
    for (const char* name : fields)
        setField(fieldOf(type, name), record, member(name).fieldText());
}

Fields Json::allFields(const QMetaObject& type, const Fields& except)
{
    Fields fields;
    for (int index = 0; index < type.propertyCount(); ++index) {
        const char* name = type.property(index).name();
        // Names are compared by content, since equal literals may have different addresses.
        if (std::ranges::none_of(except, [name](const char* left) { return qstrcmp(left, name) == 0; }))
            fields.append(name);
    }
    return fields;
}

QString json::get(const QString& field, const QString& response, const QString& type, bool forceJson)
{
    const Json value = field.isEmpty() ? Json() : Json::parse(response).at(field);
    if (!value.exists() || (type.isEmpty() && !forceJson))
        return value.text();
    // text() took the brackets off and the template puts them on: [1,2] with type "a" gives {"a":
    // [1,2]}. Passing both arguments in one arg() keeps a "%1" inside the value from being
    // replaced.
    return QString(forceJson ? R"({"%1": {%2}})" : R"({"%1": [%2]})").arg(type, value.text());
}
