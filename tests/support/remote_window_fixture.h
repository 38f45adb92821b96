#pragma once

#include "platform/dbus/dbus_remote_control.h"
#include "support/main_window_fixture.h"
#include "support/private_bus.h"
#include "support/rolvex_process.h"

#include <QCoreApplication>

// A main window as MainWindowTest makes it, except that it takes requests
// on a private session bus as the running program does: from the first
// turn of the event loop after it shows.
class RemoteWindowTest : public MainWindowTest
{
protected:
    PrivateBus bus;

    MainWindow &start(const QByteArray &setIni, const QByteArray &dataBak)
    {
        MainWindow &w = MainWindowTest::start(setIni, dataBak);
        w.show();
        QCoreApplication::processEvents();
        return w;
    }

    void SetUp() override
    {
        ASSERT_TRUE(bus.running()) << "dbus-daemon (package dbus) did not start";
        recorded.services.remote = platform::dbus::createRemoteControl(bus.connect());
    }

    RolvexRun rolvex(const QStringList &arguments, const QString &lang = QStringLiteral("zh_CN.UTF-8"))
    {
        return runRolvex(arguments, bus.address(), lang);
    }
};
