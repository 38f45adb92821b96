#include "desktop/program_beside_other.h"
#include "desktop/slide_show_program.h"
#include "desktop/x11_probe.h"
#include "platform/dbus/dbus_remote_control.h"
#include "support/private_bus.h"
#include "support/rolvex_process.h"

#include <QColor>
#include <QGuiApplication>
#include <QScreen>

#include <X11/keysym.h>

#include <array>

namespace {

// A real slide show in front: LibreOffice Impress shows two slides full
// screen, green and then magenta (tests/data/slides/), started after the
// program's window, which it covers. The name is red on navy.
class SlideShowDesktopTest : public ProgramBesideAnotherTest
{
protected:
    static constexpr QRgb kNameColor = qRgb(255, 0, 0); // clRed
    static constexpr QRgb kFirstSlide = qRgb(0, 192, 0);
    static constexpr QRgb kSecondSlide = qRgb(192, 0, 192);
    static constexpr QRgb kBlackScreen = qRgb(0, 0, 0);

    PrivateBus bus;
    SlideShowProgram show{other};

    void SetUp() override
    {
        if (const QString missing = SlideShowProgram::missing(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        ProgramBesideAnotherTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(services.hotkeys->available());
        ASSERT_TRUE(bus.running()) << "dbus-daemon (package dbus) did not start";
        services.remote = platform::dbus::createRemoteControl(bus.connect());
    }

    // The colour of the slide on the screen, read where neither the
    // program's window nor the name over the slides lies.
    QRgb slideOnScreen() const
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QRegion covered(window->frameGeometry());
        if (const QWidget *copy = nameOverFullScreen(); copy && copy->isVisible())
            covered += copy->frameGeometry();
        const std::array<QPoint, 4> quarters{screen.topLeft() + QPoint(screen.width() / 4, screen.height() / 4),
                                             screen.topLeft() + QPoint(screen.width() * 3 / 4, screen.height() / 4),
                                             screen.topLeft() + QPoint(screen.width() / 4, screen.height() * 3 / 4),
                                             screen.topLeft() +
                                                 QPoint(screen.width() * 3 / 4, screen.height() * 3 / 4)};
        for (const QPoint &point : quarters) {
            if (!covered.contains(point))
                return x11::screenshot(QRect(point, QSize(1, 1))).pixel(0, 0);
        }
        ADD_FAILURE() << "the program covers every quarter of the screen";
        return 0;
    }

    // Read back to back, the screen keeps LibreOffice from showing what a
    // key asks for until the next key comes: it is read every 100 ms, as
    // an eye follows it.
    ::testing::AssertionResult waitSlide(QRgb color)
    {
        const auto shown = [&] {
            QTest::qWait(100);
            return slideOnScreen() == color;
        };
        if (QTest::qWaitFor(shown))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the screen shows " << QColor(slideOnScreen()).name().toStdString()
                                             << ", not " << QColor(color).name().toStdString();
    }

    // The call left the slide and the keyboard to the show, and the keys of
    // a presenter remote still turn the slides: on, to black and back, and
    // back again.
    void expectTheRemoteStillTurnsTheSlides()
    {
        EXPECT_EQ(slideOnScreen(), kFirstSlide) << "the call turned no slide";
        expectFocusStaysIn(show.window());
        other.tap({XK_Next});
        EXPECT_TRUE(waitSlide(kSecondSlide)) << "Page Down";
        other.tap({XK_b});
        EXPECT_TRUE(waitSlide(kBlackScreen)) << "B";
        other.tap({XK_b});
        EXPECT_TRUE(waitSlide(kSecondSlide)) << "B again";
        other.tap({XK_Prior});
        EXPECT_TRUE(waitSlide(kFirstSlide)) << "Page Up";
    }
};

} // namespace

// One show for every way of calling: LibreOffice takes seconds to start.
TEST_F(SlideShowDesktopTest, CallsDuringTheShowAreSeenOnTheSlideAndTheRemoteStillTurnsIt)
{
    MainWindow &w = startAlone("[set]\nshunxu=1\nlabelfontcolor=clRed\nbackcolor=clNavy\n");
    ASSERT_TRUE(show.open(QStringLiteral(ROLVEX_SLIDES), bus.address())) << "no slide show in front";
    ASSERT_TRUE(waitSlide(kFirstSlide)) << "the first slide is not on the screen";
    const QWidget &name = *Drive::nameLabel(w);

    {
        SCOPED_TRACE("F4");
        other.tap({XK_F4});
        EXPECT_TRUE(waitForName("first"));
        EXPECT_TRUE(waitNameSeenAbove(show.window(), name, kNameColor));
        expectTheRemoteStillTurnsTheSlides();
    }
    {
        SCOPED_TRACE("rolvex --call, as a remote's button or a desktop's shortcut runs it");
        EXPECT_EQ(runRolvex({QStringLiteral("--call")}, bus.address()).status, 0);
        EXPECT_TRUE(waitForName("second"));
        EXPECT_TRUE(waitNameSeenAbove(show.window(), name, kNameColor));
        expectTheRemoteStillTurnsTheSlides();
    }
    {
        SCOPED_TRACE("a click on the name over the slide");
        const QPoint centre = name.mapToGlobal(name.rect().center());
        ASSERT_TRUE(
            x11::xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"}));
        EXPECT_TRUE(waitForName("third"));
        EXPECT_TRUE(waitNameSeenAbove(show.window(), name, kNameColor));
        expectTheRemoteStillTurnsTheSlides();
    }

    // Escape still ends the show, and with it LibreOffice.
    other.tap({XK_Escape});
    EXPECT_TRUE(show.waitFinished());
}
