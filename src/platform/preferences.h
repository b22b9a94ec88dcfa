#pragma once

#include <QString>

/// The device's store of small values, kept between runs. Secrets belong in the keychain instead.
namespace platform::preferences {

/// Keeps the preferences in `folder` instead of the user's configuration folder.
void useFolder(const QString& folder);
QString file();

int getInt(const QString& key, int fallback = 0);
QString getString(const QString& key, const QString& fallback = {});
void setInt(const QString& key, int value);
void setString(const QString& key, const QString& value);
void remove(const QString& key);

} // namespace platform::preferences
