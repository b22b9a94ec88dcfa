#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace platform {

/// The device's protected credential store. Calls are served in order; `done` runs later, while `context` lives.
class Keychain {
public:
    virtual ~Keychain() = default;

    /// Gives "" when there is no such entry, or no keychain.
    virtual void read(const QString& key, QObject* context, std::function<void(const QString&)> done) = 0;
    /// Tells whether the secret is now stored.
    virtual void write(const QString& key, const QString& secret, QObject* context, std::function<void(bool)> done) = 0;
    virtual void remove(const QString& key) = 0;
};

/// The desktop's keychain. Each preferences file has entries of its own in it.
std::unique_ptr<Keychain> systemKeychain();

} // namespace platform
