#include "app/main_window.h"
#include "desktop/x11_probe.h"
#include "desktop/x_client.h"
#include "dialogs/options_dialog.h"
#include "support/find_widget.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// What the X server showed of a message while it was open.
struct Seen
{
    bool shown = false;
    bool aboveItsWindow = false;
    bool hasTheKeyboard = false;
    bool closedByEscape = false;
    bool centred = false; // on its window or on the screen
    QString where; // the box's and its window's frames, for failures
};

// The program with its real message boxes on the test's X display.
class MessagesDesktopTest : public ::testing::Test
{
protected:
    TempDir dir;
    XClient x;
    platform::Services services;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display: run under scripts/with-desktop.sh";
        ASSERT_TRUE(x.connected());
        services = platform::createServices();
        dir.write("set.ini", "[set]\nformleft=300\nformtop=250\n");
        dir.write("data.bak", "a\n");
        window = std::make_unique<MainWindow>(services, dir.path());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override { window.reset(); }

    static xcb_window_t id(const QWidget &w) { return static_cast<xcb_window_t>(w.winId()); }

    // Opens a message by `open` and looks at it from the X server once it is
    // on screen; then presses Escape on the real keyboard, which closes it
    // only if it has the keyboard (failing that it is closed by hand).
    Seen whileOpen(const QWidget &itsWindow, const std::function<void()> &open)
    {
        Seen seen;
        QTimer::singleShot(0, [&] {
            QPointer<QMessageBox> box;
            seen.shown = QTest::qWaitFor([&] {
                box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                return box && box->isVisible() && x.viewable(id(*box));
            });
            if (!seen.shown)
                return;
            seen.aboveItsWindow = QTest::qWaitFor([&] { return x.stackedAbove(id(*box), id(itsWindow)); }, 2000);
            seen.hasTheKeyboard = QTest::qWaitFor([&] { return x.holdsFocus(id(*box)); }, 2000);
            // Centred across its window with its middle over it, or in the
            // middle of the screen; window managers may then shift it a little.
            // The frames are read once the manager has placed the box.
            const bool settled = x11::waitUntilSettled(*box);
            const QRect boxFrame = x11::frameGeometry(*box);
            const QRect windowFrame = x11::frameGeometry(itsWindow);
            const auto centredOn = [&](const QRect &area) {
                return std::abs(boxFrame.center().x() - area.center().x()) <= 20 && area.contains(boxFrame.center());
            };
            seen.centred = settled && (centredOn(windowFrame) || centredOn(box->screen()->availableGeometry()));
            const auto text = [](const QRect &r) {
                return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
            };
            seen.where = text(boxFrame) + QStringLiteral(" over ") + text(windowFrame) +
                         (settled ? QString() : QStringLiteral(", still being placed"));
            x.tap({XK_Escape});
            seen.closedByEscape = QTest::qWaitFor([&] { return box.isNull() || !box->isVisible(); }, 2000);
            if (!seen.closedByEscape)
                box->reject();
        });
        open();
        return seen;
    }
};

using ShowMessage = std::function<void(platform::Messages &)>;

const struct
{
    const char *kind;
    ShowMessage show;
} kKinds[] = {
    {"error box", [](platform::Messages &m) { m.errorBox("Cannot open file"); }},
    {"plain message", [](platform::Messages &m) { m.plainMessage("随机点名全局热键被占用"); }},
    {"message box", [](platform::Messages &m) { m.messageBox("关于 Rolvex", "关于"); }},
    {"question",
     [](platform::Messages &m) {
         (void)m.question("还没有名单。现在创建名单吗？", platform::Messages::DefaultAnswer::Yes);
     }},
    {"question about unsaved edits",
     [](platform::Messages &m) { (void)m.askToSave("“默认班级”的名单已修改，还没有保存。要先保存吗？"); }},
};

void expectOnTopWithTheKeyboard(const Seen &seen)
{
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.aboveItsWindow) << "stacked above the window it concerns";
    EXPECT_TRUE(seen.hasTheKeyboard);
    EXPECT_TRUE(seen.closedByEscape) << "the keyboard reaches it";
    EXPECT_TRUE(seen.centred) << seen.where.toStdString();
}

TEST_F(MessagesDesktopTest, EveryKindOpensAboveTheMainWindowWithTheKeyboard)
{
    for (const auto &kind : kKinds) {
        SCOPED_TRACE(kind.kind);
        expectOnTopWithTheKeyboard(whileOpen(*window, [&] { kind.show(*services.messages); }));
    }
}

// A modal dialog over the main window, as the options dialog is: its
// messages belong to it.
TEST_F(MessagesDesktopTest, EveryKindFromAModalDialogOpensAboveThatDialog)
{
    QDialog dialog(window.get());
    dialog.resize(400, 500);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return x.stackedAbove(id(dialog), id(*window)); }));
    for (const auto &kind : kKinds) {
        SCOPED_TRACE(kind.kind);
        expectOnTopWithTheKeyboard(whileOpen(dialog, [&] { kind.show(*services.messages); }));
        EXPECT_TRUE(x.stackedAbove(id(dialog), id(*window)));
    }
}

// The case as a teacher meets it: speech ticked in the options, no voice.
TEST_F(MessagesDesktopTest, MissingVoiceMessageOpensAboveTheOptionsDialog)
{
    Seen seen;
    bool reached = false;
    QTimer::singleShot(0, [&] {
        auto *options = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget());
        if (!options)
            return;
        reached = QTest::qWaitForWindowExposed(options);
        // The dialog lists the installed voices as it opens, and 确定
        // waits for that listing: the message comes once it is in.
        reached = reached && QTest::qWaitFor([this] { return !window->speaker().voices().isListing(); }, 60000);
        findWidget<QCheckBox>(*options, "speakNames").setChecked(true);
        findWidget<QComboBox>(*options, "voice").setCurrentIndex(-1); // no voice chosen
        seen = whileOpen(*options, [&] { findWidget<QPushButton>(*options, "ok").click(); });
        options->reject();
    });
    Drive::action(*window, "options")->trigger();
    ASSERT_TRUE(reached);
    expectOnTopWithTheKeyboard(seen);
}

} // namespace
