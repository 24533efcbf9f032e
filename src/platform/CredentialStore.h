#pragma once

#include "platform/Result.h"

#include <QObject>

#include <functional>

/// The passwords of one service in the user's keyring; without a keyring every request fails, and nothing is kept
/// anywhere else. Requests return at once and are carried out in order. Their answers come from the event loop, and
/// only while the store lives. Tests put another keyring in its place by overriding the requests.
class CredentialStore : public QObject {
public:
    explicit CredentialStore(QString service);

    /// The answer is empty if there is no such password.
    virtual void read(const QString& key, std::function<void(const Result<QString>&)> answer);

    /// An empty password removes the entry.
    virtual void write(const QString& key, const QString& password, std::function<void(const Result<>&)> answer);

private:
    QString m_service;
};
