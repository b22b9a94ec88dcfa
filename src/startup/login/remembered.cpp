/*
 * Keeps logins in two places that must agree: names and switches in the preferences, passwords in
 * the keychain. The form has one set of keys for each region, the automatic login a single set
 * that also notes its region. Keychain answers arrive through callbacks, so keep() writes the
 * preferences once the password is known to be stored.
 */
#include "startup/login/remembered.h"

#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/text/labels.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace remembered {
namespace {

namespace preferences = platform::preferences;

/// "remindUser" becomes "remindUserEu".
QString keyOf(const QString& entry, const QString& region = ENV::region())
{
    return entry + region.left(1).toUpper() + region.mid(1);
}

void read(const QString& userKey, const QString& passwordKey, QObject* context, const Handler& done)
{
    platform::device().keychain->read(passwordKey, context, [userKey, done](const QString& password) {
        done({preferences::getString(userKey), password});
    });
}

/// A keychain may take longer to answer than the screen that asked lives.
void write(
    const QString& key, const QString& password, std::function<void(bool)> done = [](bool) {})
{
    platform::device().keychain->write(key, password, &processState<messages>(), std::move(done));
}

void setForm(const QString& region, const QString& user)
{
    // An empty user switches the reminder off and blanks the name. Any other user stores 1.
    preferences::setInt(keyOf("remindMe", region), !user.isEmpty());
    preferences::setString(keyOf("remindUser", region), user);
}

} // namespace

bool remindMe()
{
    // Without a region keyOf() would give the bare "remindMe", which belongs to no form.
    return !ENV::region().isEmpty() && preferences::getInt(keyOf("remindMe")) == 1;
}

void readForm(QObject* context, const Handler& done)
{
    read(keyOf("remindUser"), keyOf("remindPass"), context, done);
}

QString autoRegion()
{
    return preferences::getString("autoLogin");
}

QString autoLanguage()
{
    return preferences::getString("autoLanguage", "en");
}

void readAutoLogin(QObject* context, const Handler& done)
{
    read("autoUser", "autoPass", context, done);
}

void keep(const Login& login)
{
    // The region, like the language below, is captured now, because it may have changed when the
    // keychain answers.
    const QString region = ENV::region();
    if (region.isEmpty())
        return;
    // If the password was not stored, the form is cleared, so no name is left without its
    // password.
    write(keyOf("remindPass"), login.password,
          [region, user = login.user](bool stored) { setForm(region, stored ? user : QString()); });
    write("autoPass", login.password, [region, user = login.user, language = labels::selected](bool stored) {
        if (!stored) {
            // This also ends an older automatic login. The notice is given here and not in the
            // write above, so the player sees it once.
            preferences::remove("autoLogin");
            messages::printInfo(labels::text("no_keychain"), 6s);
            return;
        }
        preferences::setString("autoLogin", region);
        preferences::setString("autoLanguage", language);
        preferences::setString("autoUser", user);
    });
}

void forgetForm()
{
    if (ENV::region().isEmpty())
        return;
    // A locked keychain asks for its password, so it is left alone unless it holds something.
    if (remindMe())
        platform::device().keychain->remove(keyOf("remindPass"));
    setForm(ENV::region(), {});
}

void changePassword(const Login& login)
{
    const auto names = [&](const QString& key) {
        // "Player1" and "player1" count as the same account. A login kept for another account
        // keeps its password.
        return preferences::getString(key).compare(login.user, Qt::CaseInsensitive) == 0;
    };
    if (remindMe() && names(keyOf("remindUser")))
        write(keyOf("remindPass"), login.password);
    // The same name in another region is a different account, so the region must match as well.
    if (autoRegion() == ENV::region() && names("autoUser"))
        write("autoPass", login.password);
}

} // namespace remembered
