#pragma once

#include "support/private_bus.h"

#include <QProcess>
#include <QString>

// The accessibility bus as a desktop session has it: a session bus of the
// test's own, the at-spi-bus-launcher on it (which starts the accessibility
// bus and its registry and names the bus on the X display's root window),
// stopped with the object. A program started on the session bus reaches it
// as it would on a desktop with a screen reader.
class AccessibilityBus
{
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    // Empty when it did not start; why, then.
    QString address() const { return m_address; }
    QString failure() const { return m_failure; }
    QString sessionBusAddress() const { return m_session.address(); }

private:
    PrivateBus m_session;
    QProcess m_launcher;
    QString m_address;
    QString m_failure;
};
