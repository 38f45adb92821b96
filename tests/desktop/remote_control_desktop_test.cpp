#include "desktop/program_beside_other.h"
#include "dialogs/name_list_editor.h"
#include "platform/dbus/dbus_remote_control.h"
#include "support/find_widget.h"
#include "support/modal_dialog.h"
#include "support/private_bus.h"
#include "support/rolvex_process.h"
#include "support/roster_import.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <sys/stat.h>

namespace {

// The program taking requests on a private session bus; `rolvex --call`
// and the other options run as a desktop's own shortcut runs them.
class RemoteControlDesktopTest : public ProgramBesideAnotherTest
{
protected:
    PrivateBus bus;

    void SetUp() override
    {
        ProgramBesideAnotherTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(bus.running()) << "dbus-daemon (package dbus) did not start";
        services.remote = platform::dbus::createRemoteControl(bus.connect());
    }

    int rolvex(const char *option) { return runRolvex({QString::fromLatin1(option)}, bus.address()).status; }
};

} // namespace

// `rolvex --call` with the window on the task bar, or on screen beside the
// program in front.
class RemoteCallDesktopTest : public RemoteControlDesktopTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RemoteCallDesktopTest, CallFromTheCommandLineShowsANameWhileAnotherProgramKeepsTheFocus)
{
    MainWindow &w = start();
    if (GetParam()) {
        w.minimize();
        ASSERT_TRUE(waitMinimized(true));
    }

    EXPECT_EQ(rolvex("--call"), 0);
    EXPECT_TRUE(waitForName("first"));
    expectUpWithoutTheFocus();
    EXPECT_TRUE(messages->plain.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Window, RemoteCallDesktopTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Minimised" : "OnScreen"; });

TEST_F(RemoteControlDesktopTest, ToggleFromTheCommandLineHidesAndBringsBackTheWindow)
{
    start();
    EXPECT_EQ(rolvex("--toggle"), 0);
    EXPECT_TRUE(waitMinimized(true));
    EXPECT_EQ(rolvex("--toggle"), 0);
    expectUpWithoutTheFocus();
    EXPECT_EQ(Drive::nameText(*window), "ready");
}

// A file still being read for the import (a named pipe that nothing has
// written to yet) keeps no call waiting: `rolvex --call` shows a name at
// once while the import dialog reads, and the file, once written, is offered.
TEST_F(RemoteControlDesktopTest, ACallIsAnsweredWhileAnImportReads)
{
    start();
    const QString path = dir.file("名单.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "nameList"), [&] {
        auto *editor = qobject_cast<NameListEditor *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        editor->chooseImportPath = [path](QWidget *) { return path; };
        EXPECT_TRUE(whileModalOpen([editor] { findWidget<QPushButton>(*editor, "importRoster").click(); },
                                   [&] {
                                       auto *dialog =
                                           qobject_cast<RosterImportDialog *>(QApplication::activeModalWidget());
                                       ASSERT_NE(dialog, nullptr);
                                       EXPECT_EQ(rolvex("--call"), 0);
                                       EXPECT_TRUE(waitForName("first"));
                                       EXPECT_TRUE(findWidget<QProgressBar>(*dialog, "reading").isVisible())
                                           << "still reading";
                                       QFile pipe(path);
                                       ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
                                       pipe.write("姓名\n乙\n丙\n");
                                       pipe.close();
                                       ASSERT_TRUE(waitUntilRead(*dialog));
                                       EXPECT_EQ(findWidget<QLabel>(*dialog, "summary").text(), "将导入 2 个姓名。");
                                   }));
    }));
}
