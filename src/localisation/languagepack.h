#pragma once

#include "core/text/labels.h"

/// The texts of one language, read from its file in packs/.
class LanguagePack {
public:
    static QStringList codes() { return {"en", "ro", "de", "es", "it", "pl"}; }

    /// A code without a pack gives an empty one, which changes nothing.
    explicit LanguagePack(const QString& code);

    /// The texts as the file has them.
    const labels::Texts& texts() const { return texts_; }

    /// Fills the label table with the pack's texts and the region's units.
    void applyLabels() const;

private:
    static void applyUnit(labels::Texts& texts);

    labels::Texts texts_;
};
