#pragma once

#include "platform/ScreenCapture.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <optional>

class QDBusServiceWatcher;

/// Captures through org.freedesktop.portal.Screenshot, the only way that Wayland allows.
class ScreenshotPortal : public ScreenCapture {
    Q_OBJECT

public:
    /// Without `bus` the portal is looked for on the session bus, which is not touched before the first capture.
    explicit ScreenshotPortal(std::optional<QDBusConnection> bus = std::nullopt);

    void start() override;

private slots:
    void takeResponse(uint response, const QVariantMap& results);

private:
    void connectToBus();
    /// Waits for the response of the request at that object path, and of no other; of none if it is empty.
    void await(const QString& request);
    void fail(const QString& detail);

    std::optional<QDBusConnection> m_bus;
    QDBusServiceWatcher* m_portalWatcher = nullptr;
    QString m_request;
    int m_requestCount = 0;
};
