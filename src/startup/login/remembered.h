#pragma once

#include <QObject>
#include <functional>

/// What the device keeps of a login: one for the form of each region, and one for the automatic login. Names go into
/// the preferences, passwords into the keychain. "The region" is that of the current authentication address.
namespace remembered {

struct Login {
    QString user;
    QString password; ///< Empty when the keychain does not give it.
};
using Handler = std::function<void(const Login&)>;

/// Whether the region's form opens filled in.
bool remindMe();
void readForm(QObject* context, const Handler& done);

/// The region and language of the automatic login; the region is empty when there is none.
QString autoRegion();
QString autoLanguage();
void readAutoLogin(QObject* context, const Handler& done);

/// Keeps this login for the region's form and as the automatic login. Without a keychain nothing is kept, and the
/// player is told.
void keep(const Login& login);
/// Forgets the region's form. The automatic login stays.
void forgetForm();
/// Updates the passwords that are kept for this account of the region.
void changePassword(const Login& login);

} // namespace remembered
