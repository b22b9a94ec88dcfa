#include "platform/preferences.h"

#include <QSettings>
#include <QStandardPaths>

namespace platform::preferences {
namespace {

QString chosenFolder;

// Opened for each access, so that a change is on disk at once, however the game ends.
QSettings store()
{
    return QSettings(file(), QSettings::IniFormat);
}

} // namespace

void useFolder(const QString& folder)
{
    chosenFolder = folder;
}

QString file()
{
    const auto standard = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return (chosenFolder.isEmpty() ? standard : chosenFolder) + "/preferences.ini";
}

int getInt(const QString& key, int fallback)
{
    bool readable = false;
    const int value = store().value(key).toInt(&readable);
    return readable ? value : fallback;
}

QString getString(const QString& key, const QString& fallback)
{
    return store().value(key, fallback).toString();
}

void setInt(const QString& key, int value)
{
    store().setValue(key, value);
}

void setString(const QString& key, const QString& value)
{
    store().setValue(key, value);
}

void remove(const QString& key)
{
    store().remove(key);
}

} // namespace platform::preferences
