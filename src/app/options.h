#pragma once

#include "core/session/env.h"

#include <QStringList>

/// What the command line and the settings file ask for.
struct Options {
    QString help; ///< Not empty: print this and end.
    QString settingsFile;
    QString dataFolder;
    QString time;
    ENV::Settings settings;

    /// Throws std::runtime_error with a one-line explanation.
    static Options read(const QStringList& arguments);

    bool usesLocalWorld() const;
    /// The settings, with the three regions served at this address.
    ENV::Settings settingsFor(const QString& worldAddress) const;
};
