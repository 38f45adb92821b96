#include "desktop/x11_probe.h"
#include "desktop/x_client.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QString text(const QRect &r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The frame the window manager gave the window, asked of the X server.
QRect frameOnScreen(const QWidget &w)
{
    const QList<int> extents = x11::frameExtents(w);
    const QPoint client = x11::screenPosition(w);
    return {client - QPoint(extents.value(0), extents.value(2)),
            w.size() + QSize(extents.value(0) + extents.value(1), extents.value(2) + extents.value(3))};
}

// Each dialog opens where the teacher is looking: centred over the window it
// belongs to, and wholly on that window's screen.
class DialogPlacementDesktopTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        if (!x11::available())
            GTEST_SKIP() << "DISPLAY is unset: the placement tests need a real X server";
        ASSERT_TRUE(x.connected());
    }

    MainWindow &show(const QPoint &place)
    {
        MainWindow &w = start(QStringLiteral("[set]\nformleft=%1\nformtop=%2\n").arg(place.x()).arg(place.y()).toUtf8(),
                              "甲\n乙\n丙\n");
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_TRUE(QTest::qWaitFor([&] { return x.viewable(static_cast<xcb_window_t>(w.winId())); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return x11::frameExtents(w).size() == 4; }));
        return w;
    }

    // Opens a dialog by `open`; once the manager has placed it, checks it
    // against `owner` and closes it.
    void expectPlacedOver(const std::function<const QWidget &()> &owner, const std::function<void()> &open)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QPointer<QDialog> dialog;
            seen = QTest::qWaitFor([&] {
                dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                return dialog && dialog->isVisible() && x.viewable(static_cast<xcb_window_t>(dialog->winId())) &&
                       x11::frameExtents(*dialog).size() == 4;
            });
            if (!seen)
                return;
            const QRect ownerFrame = frameOnScreen(owner());
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // Centred across the window, and over its middle: managers
            // differ in how high they put a small dialog over its window.
            // Where that would cross the screen's edge, it stands against it.
            const auto placed = [&] {
                const QRect frame = frameOnScreen(*dialog);
                const QPoint middle = ownerFrame.center();
                const bool across = std::abs(frame.center().x() - middle.x()) <= 24 ||
                                    frame.left() <= screen.left() + 24 || frame.right() >= screen.right() - 24;
                const bool over = (frame.top() <= middle.y() && middle.y() <= frame.bottom()) ||
                                  frame.top() <= screen.top() + 24 || frame.bottom() >= screen.bottom() - 24;
                return screen.contains(frame) && across && over;
            };
            EXPECT_TRUE(QTest::qWaitFor(placed, 2000))
                << dialog->objectName().toStdString() << " at " << text(frameOnScreen(*dialog)).toStdString()
                << " over " << text(ownerFrame).toStdString();
            dialog->reject();
        });
        open();
        EXPECT_TRUE(seen);
    }

    XClient x;
};

const char *const kDialogs[] = {"nameList", "history", "options", "absences", "pick"};

TEST_F(DialogPlacementDesktopTest, EachDialogOpensCentredOverTheWindow)
{
    MainWindow &w = show({640, 420});
    for (const char *action : kDialogs) {
        SCOPED_TRACE(action);
        expectPlacedOver([&]() -> const QWidget & { return w; }, [&] { Drive::action(w, action)->trigger(); });
    }
}

TEST_F(DialogPlacementDesktopTest, ADialogNearTheScreensEdgeStaysWhollyOnIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    MainWindow &w = show(screen.bottomRight() - QPoint(480, 180));
    for (const char *action : kDialogs) {
        SCOPED_TRACE(action);
        expectPlacedOver([&]() -> const QWidget & { return w; }, [&] { Drive::action(w, action)->trigger(); });
    }
}

// 字体设置, opened from the options, is centred on the main window.
TEST_F(DialogPlacementDesktopTest, TheFontDialogOpensOverTheMainWindow)
{
    MainWindow &w = show({760, 560});
    QTimer::singleShot(0, [&] {
        QPointer<QDialog> options;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            options = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            return options && x.viewable(static_cast<xcb_window_t>(options->winId()));
        }));
        expectPlacedOver([&]() -> const QWidget & { return w; },
                         [&] { findWidget<QPushButton>(*options, "font").click(); });
        options->reject();
    });
    Drive::action(w, "options")->trigger();
}

} // namespace
