#include "app/main_window.h"
#include "support/manual_clock.h"
#include "support/recorders.h"
#include "support/temp_dir.h"
#include "support/window_driver.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr char kGlobalAccel[] = "org.kde.kglobalaccel";

// The first value a method of the desktop's shortcut service (KWin's)
// answers; none on an error.
QVariant callGlobalAccel(const QString &path, const QString &interface, const QString &method,
                         const QVariantList &arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kGlobalAccel), path, interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0) : QVariant();
}

// The name under which that service lists the program that holds a
// shortcut of this id; empty while none does.
QString desktopComponentHolding(const QString &id)
{
    const auto components = qdbus_cast<QList<QDBusObjectPath>>(callGlobalAccel(
        QStringLiteral("/kglobalaccel"), QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("allComponents")));
    const QString component = QStringLiteral("org.kde.kglobalaccel.Component");
    for (const QDBusObjectPath &path : components) {
        if (callGlobalAccel(path.path(), component, QStringLiteral("shortcutNames")).toStringList().contains(id))
            return callGlobalAccel(path.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("Get"), {component, QStringLiteral("friendlyName")})
                .value<QDBusVariant>()
                .variant()
                .toString();
    }
    return {};
}

// The screen as KWin composes it, through its screenshot interface (open
// to any client when KWin runs with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1);
// null on a refusal. KWin writes the raw image into a pipe after answering.
QImage screenShot()
{
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    QVariantMap results;
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
            QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureActiveScreen"));
        call << QVariantMap() << QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]));
        close(ends[1]); // the message holds a copy until it is gone
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        if (reply.type() == QDBusMessage::ReplyMessage)
            results = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    }
    QByteArray bytes;
    char buffer[65536];
    for (ssize_t n; !results.isEmpty() && (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    close(ends[0]);
    const int width = results.value(QStringLiteral("width")).toInt();
    const int height = results.value(QStringLiteral("height")).toInt();
    const int stride = results.value(QStringLiteral("stride")).toInt();
    if (width <= 0 || bytes.size() < qsizetype(stride) * height)
        return {};
    const auto format = QImage::Format(results.value(QStringLiteral("format")).toInt());
    return QImage(reinterpret_cast<const uchar *>(bytes.constData()), width, height, stride, format)
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the screen shows the window as the window draws itself.
bool shownOnScreen(QWidget &window)
{
    const QImage own = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage screen = screenShot();
    return !screen.isNull() && screen.copy(window.geometry()) == own;
}

// The program in a Plasma Wayland session, as plasma/plasma_session.sh
// starts one: KWin with XWayland, the desktop portal with Plasma's backend
// on the session bus, and keys pressed through KWin's fake input
// (ROLVEX_FAKE_KEY names the tool), which reach the desktop's shortcuts
// whichever window has the focus.
class PlasmaWaylandDesktopTest : public ::testing::Test
{
protected:
    TempDir dir;
    platform::Services services;
    ManualClock clock;
    RecordingMessages *messages = nullptr;
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("ROLVEX_FAKE_KEY"))
            GTEST_SKIP() << "needs a Plasma Wayland session: run under tests/plasma/plasma_session.sh";
        services = platform::createServices();
        auto recordedMessages = std::make_unique<RecordingMessages>();
        messages = recordedMessages.get();
        services.messages = std::move(recordedMessages);
    }

    static bool press(int key)
    {
        return QProcess::execute(qEnvironmentVariable("ROLVEX_FAKE_KEY"), {QString::number(key)}) == 0;
    }
};

} // namespace

TEST_F(PlasmaWaylandDesktopTest, TheDesktopBindsTheHotkeysAndF4CallsAName)
{
    // As on a user's Plasma session: the program's window is an X11 one.
    EXPECT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_TRUE(services.desktopShortcuts->needed());
    dir.write("set.ini", "[set]\nshunxu=1\n");
    dir.write("data.bak", "first\nsecond\n");
    window = std::make_unique<MainWindow>(services, dir.path(), clock);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    QString listedAs;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !(listedAs = desktopComponentHolding(QStringLiteral("call"))).isEmpty(); }, 10000))
        << "the desktop holds no shortcut of the program";
    // As System Settings lists it.
    EXPECT_EQ(listedAs, "Rolvex");
    // Bound without a word to the teacher; the fallback would have said so.
    QTest::qWait(200);
    EXPECT_TRUE(messages->plain.isEmpty()) << messages->plain.join(u'\n').toStdString();

    ASSERT_TRUE(press(KEY_F4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Drive::nameText(*window) == "first"; }, 5000))
        << Drive::nameText(*window).toStdString();
    // And on the screen as KWin shows it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownOnScreen(*window); }, 3000));
    ASSERT_TRUE(press(KEY_F6));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->countdown().isRunning(); }, 5000));
}
