/*
 * Reads a language's tab-separated texts from the resources and hands them, completed with units
 * and currency, to the label table.
 */
#include "localisation/languagepack.h"

#include "core/session/env.h"

#include <QFile>

LanguagePack::LanguagePack(const QString& code)
{
    QFile file(":/packs/" + code + ".tsv");
    // An unlisted code or a file that does not open leaves the pack empty.
    if (!codes().contains(code) || !file.open(QFile::ReadOnly))
        return;
    for (const auto& line : QString::fromUtf8(file.readAll()).split('\n')) {
        // The first tab ends the key, so later tabs belong to the text. Lines without a key or
        // starting with # are skipped, and a written \n becomes a line break.
        if (const auto tab = line.indexOf('\t'); tab > 0 && !line.startsWith('#'))
            texts_.insert(line.left(tab), line.mid(tab + 1).replace("\\n", "\n"));
    }
}

void LanguagePack::applyLabels() const
{
    if (texts_.isEmpty())
        return;
    // The work is done on a copy, so texts() keeps its placeholders. Units come first because they
    // may supply the currency used below.
    auto texts = texts_;
    applyUnit(texts);
    const QString currency = texts.value("currency");
    for (auto& text : texts)
        text.replace("{currency}", currency);
    labels::fill(texts);
}

void LanguagePack::applyUnit(labels::Texts& texts)
{
    constexpr struct {
        const char *key, *metric, *imperial;
    } units[] = {{"dUnit", "km", "mi"},     {"sUnit", "km/h", "mph"}, {"lUnit", "L", "GAL"},
                 {"tUnit", "T", "LBS"},     {"vUnit", "m3", "ft3"},   {"consUnit", "L/100KM", "MPG"},
                 {"currency", "EUR", "USD"}};
    // A pack that names its own currency keeps it in every region.
    for (const auto& [key, metric, imperial] : units) {
        if (!texts.contains(key))
            texts.insert(key, ENV::metric ? metric : imperial);
    }
}
