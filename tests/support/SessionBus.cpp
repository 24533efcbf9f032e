#include "support/SessionBus.h"

#include "platform/Literals.h"
#include "support/Scratch.h"

#include <stdexcept>

namespace test {
namespace {

/// Without service folders, so that the bus never starts a keyring or a prompt of its own.
constexpr char kBusConfiguration[] = R"(<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*"/> <allow receive_sender="*"/> <allow own="*"/>
  </policy>
</busconfig>)";

} // namespace

SessionBus::SessionBus()
{
    const QString configuration = m_folder.filePath(u"bus.conf"_s);
    putFile(configuration, kBusConfiguration);
    m_bus.start(u"dbus-daemon"_s, {u"--config-file"_s, configuration, u"--nofork"_s, u"--print-address"_s});
    if (!m_bus.waitForReadyRead())
        throw std::runtime_error("the bus does not start");
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
}

SessionBus::~SessionBus()
{
    m_bus.terminate();
    m_bus.waitForFinished();
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace test
