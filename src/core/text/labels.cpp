/*
 * Fills the label table from one flat map of texts and looks texts up in it. LABEL_KEYS is
 * expanded once to define the fields and once to pair each key with its field, so both follow the
 * same list. fill() keeps the complete map in the shared object, writes the static fields, and
 * hands the rest to QML before it emits changed().
 */
#include "core/text/labels.h"

#include <QDebug>
#include <QQmlPropertyMap>

#define DEFINE_FIELD(key) QString labels::key;
LABEL_KEYS(DEFINE_FIELD)

QStringList labels::building_array;
QStringList labels::mechanic_condition;
QStringList labels::driving_styles;
QStringList labels::part_levels;
QStringList labels::tutorial;
QString labels::selected;

namespace {

#define NAME_FIELD(key) {#key, &labels::key},
constexpr std::pair<const char*, QString*> fields[] = {LABEL_KEYS(NAME_FIELD)};

constexpr struct {
    const char* name;
    QStringList* elements;
    int length;
} arrays[] = {{"building_array", &labels::building_array, 11},
              {"mechanic_condition", &labels::mechanic_condition, 6},
              {"driving_styles", &labels::driving_styles, 6},
              {"part_levels", &labels::part_levels, 6},
              {"tutorial", &labels::tutorial, 26}};

/// Sets the fields and arrays, and gives back the texts that have none.
labels::Texts setFields(labels::Texts texts)
{
    // take() gives an empty string for a missing key, so a field that the new table lacks is
    // blanked instead of keeping its former text.
    for (const auto& [key, field] : fields)
        *field = texts.take(key);
    for (const auto& [name, elements, length] : arrays) {
        elements->resize(length);
        for (int index = 0; index < length; ++index)
            (*elements)[index] = texts.take(QString("%1.%2").arg(name).arg(index));
    }
    return texts;
}

} // namespace

labels::labels(QObject* parent) : QObject(parent), more_(new QQmlPropertyMap(this)) {}

QString labels::text(const QString& key)
{
    const auto& texts = processState<labels>().texts_;
    if (!texts.contains(key))
        qWarning() << "There is no label" << key;
    return texts.value(key);
}

QString labels::cargoName(const QString& name)
{
    // A name without a translation is returned as it came.
    return processState<labels>().texts_.value("_cargos." + name, name);
}

QString labels::trailerName(const QString& name)
{
    return processState<labels>().texts_.value("_trailers." + name, name);
}

void labels::fill(const Texts& texts)
{
    auto& table = processState<labels>();
    // Stored whole, while setFields() empties a copy, so text() also finds keys that have a field.
    table.texts_ = texts;

    QVariantHash more;
    const Texts rest = setFields(texts);
    for (const auto& [key, text] : rest.asKeyValueRange()) {
        // Dotted keys, such as unused translations, stay out of the property map; cargoName() and
        // trailerName() read theirs from texts_.
        if (!key.contains('.'))
            more.insert(key, text);
    }
    table.more_->insert(more);
    emit table.changed();
}

void labels::reset()
{
    selected.clear();
    // Only static members are touched: asking for processState here would create a new object just
    // after resetState() had destroyed the old one. The arrays keep their full length, filled with
    // empty strings.
    setFields({});
}

QVariant labels::more() const
{
    return QVariant::fromValue<QObject*>(more_);
}
