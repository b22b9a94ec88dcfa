#include "platform/preferences.h"

#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <functional>

namespace platform::preferences {
namespace {

QString chosenFolder;

QString warnedFile;
QSet<QString> damagedFiles;

// Opened for each access, so that a change is on disk at once, however the game ends.
QSettings store()
{
    return QSettings(file(), QSettings::IniFormat);
}

/// Qt shares a file's contents between its QSettings, and tells of a format error only the first one that read it.
bool isDamaged(QSettings& settings)
{
    settings.contains(QString());
    if (settings.status() == QSettings::FormatError)
        damagedFiles.insert(settings.fileName());
    return damagedFiles.contains(settings.fileName());
}

/// A file that cannot be read whole is left as it is, since writing would replace all of it with the part that was
/// read; what cannot be saved is told once for each file.
void change(const std::function<void(QSettings&)>& apply)
{
    QSettings settings = store();
    const auto tell = [&](const char* why) {
        if (std::exchange(warnedFile, settings.fileName()) != settings.fileName())
            qWarning("Preferences are not saved: %s %s", qPrintable(settings.fileName()), why);
    };
    if (isDamaged(settings))
        return tell("is damaged, and is left as it is; move it away to start afresh");
    apply(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        tell("cannot be written: the disk is full, or the folder is not writable");
}

} // namespace

void useFolder(const QString& folder)
{
    chosenFolder = folder;
    warnedFile.clear();
}

QString file()
{
    const auto standard = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return (chosenFolder.isEmpty() ? standard : chosenFolder) + "/preferences.ini";
}

int getInt(const QString& key, int fallback)
{
    QSettings settings = store();
    isDamaged(settings);
    bool readable = false;
    const int value = settings.value(key).toInt(&readable);
    return readable ? value : fallback;
}

QString getString(const QString& key, const QString& fallback)
{
    QSettings settings = store();
    isDamaged(settings);
    return settings.value(key, fallback).toString();
}

void setInt(const QString& key, int value)
{
    change([&](QSettings& settings) { settings.setValue(key, value); });
}

void setString(const QString& key, const QString& value)
{
    change([&](QSettings& settings) { settings.setValue(key, value); });
}

void remove(const QString& key)
{
    change([&](QSettings& settings) { settings.remove(key); });
}

} // namespace platform::preferences
