#pragma once

#include <QStringList>

#include <array>

enum class AddressKind { Recipient, Sender, Server };

inline constexpr std::array kAddressKinds{AddressKind::Recipient, AddressKind::Sender, AddressKind::Server};

/// What is kept about logging in to one SMTP server.
struct SmtpLogin {
    bool authentic = false; ///< The login is in use.
    QString userName;
    QString password;

    bool operator==(const SmtpLogin&) const = default;
};

/// The values of the mail settings: the current ones, and lists of all that were ever current, oldest first.
/// Addresses are compared without regard to case.
struct MailSettings {
    QString mCurrentToAddress;
    QStringList mToAddress;

    QString mCurrentAccount;
    QStringList mAccount;

    QString mCurrentSmtpAddress; ///< Change it with `setCurrentServer`.
    bool mCurrentSmtpAuthentic = false;
    QString mCurrentSmtpUsername;
    QString mCurrentSmtpPassword;
    QStringList mSmtpAddress;
    QList<bool> mSmtpAuthentic; ///< One entry for each server; likewise the next two.
    QStringList mSmtpUserName;
    QStringList mSmtpPassword;

    // No window shows the POP and proxy values; they are only carried along.
    QString mCurrentPopAddress;
    QString mCurrentPopPassword;
    QStringList mPopAddress;
    QStringList mPopPassword;

    QString mCurrentProxyAddress;
    qint32 mCurrentProxyPort = 0;
    QStringList mProxyAddress;
    QList<qint32> mProxyPort;

    qint32 mVersion = 0; ///< Of the file last read or written.

    const QString& current(AddressKind kind) const;
    /// A server takes its own login along, as with `setCurrentServer`.
    void setCurrent(AddressKind kind, const QString& address);
    const QStringList& history(AddressKind kind) const;
    /// A server takes its login along.
    void removeFromHistory(AddressKind kind, qsizetype index);
    /// Appends the current values that the lists lack, and files the current login under the current server.
    void addCurrentValuesToHistory();

    SmtpLogin currentLogin() const;
    void setCurrentLogin(const SmtpLogin& login);
    /// The login of that server; none for an unknown one.
    SmtpLogin loginOf(const QString& server) const;
    /// Makes the server current together with its own login, so that it never gets another server's.
    void setCurrentServer(const QString& server);
    /// Keeps `login` for that server, current or listed; an unknown server is left alone.
    void setLoginOf(const QString& server, const SmtpLogin& login);

    /// Cuts or pads every list that runs beside an address list to that list's length.
    void alignLists();

    bool operator==(const MailSettings&) const = default;
};
