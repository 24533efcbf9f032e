#include "mail/MailSettings.h"

namespace {

bool isSameAddress(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// -1 for an address that is empty or not listed.
qsizetype indexOf(const QStringList& list, const QString& address)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const QString& entry) { return isSameAddress(entry, address); });
    return address.isEmpty() || found == list.end() ? -1 : found - list.begin();
}

/// Whether the address was appended.
bool CheckAndAdd(QStringList& list, const QString& address)
{
    if (address.isEmpty() || indexOf(list, address) >= 0)
        return false;
    list << address;
    return true;
}

QStringList MailSettings::*listOf(AddressKind kind)
{
    constexpr std::array kLists{&MailSettings::mToAddress, &MailSettings::mAccount, &MailSettings::mSmtpAddress};
    return kLists[qToUnderlying(kind)];
}

QString MailSettings::*currentOf(AddressKind kind)
{
    constexpr std::array kCurrent{&MailSettings::mCurrentToAddress, &MailSettings::mCurrentAccount,
                                  &MailSettings::mCurrentSmtpAddress};
    return kCurrent[qToUnderlying(kind)];
}

} // namespace

const QString& MailSettings::current(AddressKind kind) const
{
    return this->*currentOf(kind);
}

void MailSettings::setCurrent(AddressKind kind, const QString& address)
{
    if (kind == AddressKind::Server)
        setCurrentServer(address);
    else
        this->*currentOf(kind) = address;
}

const QStringList& MailSettings::history(AddressKind kind) const
{
    return this->*listOf(kind);
}

void MailSettings::removeFromHistory(AddressKind kind, qsizetype index)
{
    alignLists();
    (this->*listOf(kind)).removeAt(index);
    if (kind == AddressKind::Server) {
        mSmtpAuthentic.removeAt(index);
        mSmtpUserName.removeAt(index);
        mSmtpPassword.removeAt(index);
    }
}

void MailSettings::addCurrentValuesToHistory()
{
    alignLists();
    CheckAndAdd(mAccount, mCurrentAccount);
    CheckAndAdd(mToAddress, mCurrentToAddress);
    if (CheckAndAdd(mPopAddress, mCurrentPopAddress))
        mPopPassword << mCurrentPopPassword;
    if (CheckAndAdd(mProxyAddress, mCurrentProxyAddress))
        mProxyPort << mCurrentProxyPort;
    if (CheckAndAdd(mSmtpAddress, mCurrentSmtpAddress))
        alignLists();

    if (const qsizetype server = indexOf(mSmtpAddress, mCurrentSmtpAddress); server >= 0) {
        mSmtpAuthentic[server] = mCurrentSmtpAuthentic;
        mSmtpUserName[server] = mCurrentSmtpUsername;
        mSmtpPassword[server] = mCurrentSmtpPassword;
    }
}

SmtpLogin MailSettings::currentLogin() const
{
    return {mCurrentSmtpAuthentic, mCurrentSmtpUsername, mCurrentSmtpPassword};
}

void MailSettings::setCurrentLogin(const SmtpLogin& login)
{
    mCurrentSmtpAuthentic = login.authentic;
    mCurrentSmtpUsername = login.userName;
    mCurrentSmtpPassword = login.password;
}

SmtpLogin MailSettings::loginOf(const QString& server) const
{
    if (isSameAddress(server, mCurrentSmtpAddress))
        return currentLogin();
    const qsizetype index = indexOf(mSmtpAddress, server);
    return {mSmtpAuthentic.value(index), mSmtpUserName.value(index), mSmtpPassword.value(index)};
}

void MailSettings::setCurrentServer(const QString& server)
{
    setCurrentLogin(loginOf(server));
    mCurrentSmtpAddress = server;
}

void MailSettings::setLoginOf(const QString& server, const SmtpLogin& login)
{
    if (isSameAddress(server, mCurrentSmtpAddress)) {
        setCurrentLogin(login);
        return;
    }
    alignLists();
    if (const qsizetype index = indexOf(mSmtpAddress, server); index >= 0) {
        mSmtpAuthentic[index] = login.authentic;
        mSmtpUserName[index] = login.userName;
        mSmtpPassword[index] = login.password;
    }
}

void MailSettings::alignLists()
{
    mSmtpAuthentic.resize(mSmtpAddress.size(), false);
    mSmtpUserName.resize(mSmtpAddress.size());
    mSmtpPassword.resize(mSmtpAddress.size());
    mPopPassword.resize(mPopAddress.size());
    mProxyPort.resize(mProxyAddress.size(), 0);
}
