#pragma once

#include "app/main_window.h"
#include "app/translations.h"
#include "core/settings_file.h"
#include "support/manual_clock.h"
#include "support/recorders.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A main window over a temporary program directory, with recorders in place
// of the message boxes and the application's minimise and restore, and a
// clock the test moves on.
class MainWindowTest : public ::testing::Test
{
protected:
    TempDir dir;
    RecordingServices recorded;
    ManualClock clock;
    std::unique_ptr<MainWindow> window;

    MainWindow &start()
    {
        window = std::make_unique<MainWindow>(recorded.services, dir.path(), clock);
        return *window;
    }
    MainWindow &start(const QByteArray &setIni, const QByteArray &dataBak)
    {
        dir.write("set.ini", setIni);
        dir.write("data.bak", dataBak);
        return start();
    }
    // The window shows, and the list read as it shows is in.
    void showWithList()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->listIn(); }, 5000));
    }
    // A window's language holds for the whole process: the next test starts
    // in the tests' Chinese again.
    void TearDown() override { installTranslations(Language::chinese()); }
    // One tick of the flash, one second of the countdown.
    void flashTick() { clock.advance(rollcall::RollCall::kFlashIntervalMs); }
    void countdownTick() { clock.advance(countdown::Countdown::kTickMs); }
    // Calls through the menu; the names shown in turn.
    QStringList call(int times)
    {
        QStringList shown;
        for (int i = 0; i < times; ++i) {
            Drive::action(*window, "call")->trigger();
            shown.append(Drive::nameText(*window));
        }
        return shown;
    }
};
