/*
 * Holds the language packs against the English one, key by key, and checks what they put into the
 * static `labels`. `applyLabels()` overwrites those shared labels, so the pack applied last
 * decides what a test reads. `ENV::metric` has to be set before it, because the unit labels follow
 * the region.
 */
#include "localisation/languagepack.h"
#include "tests/support/coretest.h"

#include <QRegularExpression>

using Packs = CoreTest;

namespace {

// Sorted, so a translation may put its placeholders in another order, but duplicates stay: one
// used twice in English must be there twice. "{name}: %MONEY%" gives "%MONEY%", "{name}".
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(R"(%\w+%|\{\w+\})");
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

} // namespace

TEST_F(Packs, everyPackHasTheEnglishKeysAndPlaceholders)
{
    const auto english = LanguagePack("en").texts();
    // German serves as the reference for cargo names, which English does not list as keys.
    auto cargoNames = LanguagePack("de").texts().keys().filter("_cargos.");
    cargoNames.sort();
    // Each row holds a code, then how many trailer and cargo names the pack has beyond the English
    // keys.
    const std::tuple<QString, int, int> packs[] = {{"en", 0, 0},   {"ro", 0, 0},   {"de", 8, 117},
                                                   {"es", 8, 117}, {"it", 8, 116}, {"pl", 8, 117}};
    for (const auto& [code, trailers, cargos] : packs) {
        SCOPED_TRACE(code.toStdString());
        const LanguagePack pack(code);
        auto rest = pack.texts();
        for (const auto& [key, text] : english.asKeyValueRange()) {
            // `take` also removes the key, so `rest` ends up with just what English lacks. A
            // missing key gives an empty string and fails below.
            const QString translation = rest.take(key);
            EXPECT_FALSE(translation.isEmpty()) << key.toStdString();
            EXPECT_EQ(placeholders(translation), placeholders(text)) << key.toStdString();
        }
        rest.remove("currency");
        EXPECT_EQ(rest.keys().filter("_trailers.").size(), trailers);
        EXPECT_EQ(rest.size(), trailers + cargos);
        // Every pack that translates names knows the same cargos; Italian has no word of its own for one.
        if (cargos > 0) {
            auto expected = cargoNames;
            // True for Italian alone, with 116 names against the 117 of German.
            if (cargos < cargoNames.size())
                expected.removeOne("_cargos.Packages");
            auto names = rest.keys().filter("_cargos.");
            names.sort();
            EXPECT_EQ(names, expected);
        }

        pack.applyLabels();
        const auto& table = labels::staticMetaObject;
        // Starting at the offset skips properties inherited from a base class.
        for (int index = table.propertyOffset(); index < table.propertyCount(); ++index)
            EXPECT_NE(table.property(index).read(&processState<labels>()), QString()) << table.property(index).name();
    }
}

TEST_F(Packs, romanianIsWrittenWithoutDiacritics)
{
    auto texts = LanguagePack("ro").texts();
    // The one text that the announcement is given with, accents and all.
    EXPECT_EQ(texts.take("extension_airplane_description"),
              "Extinde-ti activitatea!\n\nConstruieste-ti propriul aeroport\n\nsi domină întreaga piata de marfuri!");
    // Form D splits an accented letter into a base letter and a mark, so "ă" would differ from its
    // normalized self while plain letters stay equal.
    for (const QString& text : texts)
        EXPECT_EQ(text, text.normalized(QString::NormalizationForm_D));
}

TEST_F(Packs, unitsFollowTheRegionAndTheCurrencyThePack)
{
    ENV::metric = false;
    // The unknown code "xx" is expected to give the German text.
    const std::pair<QString, QString> cases[] = {
        {"es", "Tarifa: %MONEY% EUR/día"},     {"en", "Installment: %MONEY% USD/day"}, {"ro", "Rata: %MONEY% EUR/zi"},
        {"it", "La rata: %MONEY% EUR/giorno"}, {"de", "Rate: %MONEY% USD/Tag"},        {"xx", "Rate: %MONEY% USD/Tag"}};
    for (const auto& [code, rate] : cases) {
        LanguagePack(code).applyLabels();
        EXPECT_EQ(labels::bank_daily_rate, rate);
        EXPECT_EQ(labels::dUnit, "mi");
    }

    // The Polish sentence runs straight on into the money word.
    ENV::metric = true;
    LanguagePack("pl").applyLabels();
    EXPECT_TRUE(labels::bank_info.contains("%MONEY% kredytuEUR na okres")) << labels::bank_info.toStdString();
}

TEST_F(Packs, namesAreTranslatedOnlyOnAnExactMatch)
{
    LanguagePack("de").applyLabels();
    EXPECT_EQ(labels::cargoName("Apples"), "apfel");
    EXPECT_EQ(labels::cargoName("apples"), "apples");
    EXPECT_EQ(labels::trailerName("Frigo"), "Kuhlschrank");
    // Romanian brings no cargo names, so the German ones must be gone and the name comes back
    // unchanged.
    LanguagePack("ro").applyLabels();
    EXPECT_EQ(labels::cargoName("Apples"), "Apples");
}
