/*
 * Implements the credential store on QtKeychain, with one job for each call. Every key carries a
 * prefix hashed from the path of the preferences file, so an entry is found again only while that
 * path stays the same; a change of folder has to come before the first access.
 */
#include "platform/keychain.h"

#include "platform/preferences.h"

#include <QCryptographicHash>
#include <qt6keychain/keychain.h>

namespace platform {
namespace {

// Six bytes of the hash become twelve hex digits, so the key "x" is stored as those digits, a
// hyphen and "x".
template <class Job>
Job* newJob(const QString& key)
{
    const auto profile = QCryptographicHash::hash(preferences::file().toUtf8(), QCryptographicHash::Sha256).left(6);
    auto* job = new Job("Dunvarel");
    job->setKey(QString::fromLatin1(profile.toHex()) + "-" + key);
    // Without a keychain the job fails instead of storing the secret as plain text.
    job->setInsecureFallback(false);
    return job;
}

class SystemKeychain : public Keychain {
public:
    void read(const QString& key, QObject* context, std::function<void(const QString&)> done) override
    {
        auto* job = newJob<QKeychain::ReadPasswordJob>(key);
        // With context as the receiver, done is dropped if context is destroyed first.
        QObject::connect(job, &QKeychain::Job::finished, context, [job, done] { done(job->textData()); });
        job->start();
    }

    void write(const QString& key, const QString& secret, QObject* context, std::function<void(bool)> done) override
    {
        auto* job = newJob<QKeychain::WritePasswordJob>(key);
        job->setTextData(secret);
        QObject::connect(job, &QKeychain::Job::finished, context,
                         [job, done] { done(job->error() == QKeychain::NoError); });
        job->start();
    }

    // Nobody listens to this job, so a failed removal goes unreported.
    void remove(const QString& key) override { newJob<QKeychain::DeletePasswordJob>(key)->start(); }
};

} // namespace

std::unique_ptr<Keychain> systemKeychain()
{
    return std::make_unique<SystemKeychain>();
}

} // namespace platform
