#pragma once

#include "platform/Launch.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStringList>

#include <optional>

/// The paths of a later start's message; nothing for one that is damaged or cut short.
std::optional<QStringList> handOverPaths(const QByteArray& message);
/// The start that sent the message, as far as it tells; a message of an older start tells nothing of it.
platform::Launch handOverLaunch(const QByteArray& message);

/// Keeps one process of a program running for each settings folder, so that no two write the same settings.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& programName);
    /// The process that listened takes its socket away, while it still holds the lock that lets it do so alone.
    ~SingleInstance() override;
    Q_DISABLE_COPY_MOVE(SingleInstance)

    /// True if the program runs already and has taken `paths`, with `launch`, which it is given the display's time
    /// for if it has none. Otherwise this process is the one that runs, and from now on hears of later starts.
    bool handOver(const QStringList& paths, platform::Launch launch = {});

signals:
    void startedAgain(const QStringList& paths, const platform::Launch& launch);

private:
    bool send(const QByteArray& message) const;
    void listen();
    void receive();

    QString m_address;
    QFile m_lock;
    QFile m_listener;
    QSocketNotifier m_knock{QSocketNotifier::Read};
};
