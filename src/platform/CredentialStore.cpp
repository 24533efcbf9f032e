/*
 * Carries out each request as one QKeychain job and turns its `finished` signal into a `Result`
 * for the caller's callback. Reading and writing differ in the job they start, but share how it is
 * set up and judged.
 */
#include "platform/CredentialStore.h"

#include <qt6keychain/keychain.h>

namespace {

/// The job deletes itself. It has no parent, since the keyring's answer would reach it even after a parent's death.
template <typename Job>
Job* newJob(const QString& service, const QString& key)
{
    auto* job = new Job(service);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

template <typename Value>
Result<Value> outcomeOf(const QKeychain::Job* job, Value value)
{
    // A missing entry is no failure: a read then gives the empty text, and a removal has nothing
    // left to do.
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        return value;
    return Failure{job->errorString()};
}

} // namespace

CredentialStore::CredentialStore(QString service)
    : m_service(std::move(service))
{}

void CredentialStore::read(const QString& key, std::function<void(const Result<QString>&)> answer)
{
    auto* job = newJob<QKeychain::ReadPasswordJob>(m_service, key);
    // With `this` as context, the connection ends with the store, so the callback is dropped while
    // the job still finishes.
    connect(job, &QKeychain::Job::finished, this,
            [job, answer = std::move(answer)] { answer(outcomeOf(job, job->textData())); });
    job->start();
}

void CredentialStore::write(const QString& key, const QString& password, std::function<void(const Result<>&)> answer)
{
    QKeychain::Job* job = nullptr;
    if (password.isEmpty()) {
        job = newJob<QKeychain::DeletePasswordJob>(m_service, key);
    } else {
        auto* writing = newJob<QKeychain::WritePasswordJob>(m_service, key);
        writing->setTextData(password);
        job = writing;
    }
    connect(job, &QKeychain::Job::finished, this,
            [job, answer = std::move(answer)] { answer(outcomeOf(job, std::monostate())); });
    job->start();
}
