/*
 * Settles, through the QT_QPA_PLATFORM variable that Qt reads when its application object is
 * built, which display to use, and reports when none answers.
 */
#include "app/display_platform.h"

#ifndef Q_OS_WIN
#include "platform/x11/x11_display.h"
#endif

#include "app/translations.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cstdio>

bool shouldUseX11(const QByteArray &chosenPlatform, const QByteArray &waylandDisplay, const QByteArray &x11Display)
{
    // An unset variable arrives empty: "", "wayland-0" and ":0" give true, while a choice of
    // "wayland" gives false.
    return chosenPlatform.isEmpty() && !waylandDisplay.isEmpty() && !x11Display.isEmpty();
}

void preferX11OnWayland()
{
#ifndef Q_OS_WIN
    if (shouldUseX11(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

bool needsXServer(const QByteArray &chosenPlatform)
{
    return chosenPlatform.isEmpty() || chosenPlatform == "xcb";
}

bool desktopMissing()
{
#ifdef Q_OS_WIN
    return false;
#else
    // Reads the variable afresh, so an xcb set by preferX11OnWayland() counts; the server is tried
    // only if needed.
    return needsXServer(qgetenv("QT_QPA_PLATFORM")) && !platform::x11::displayAnswers();
#endif
}

namespace {

QByteArray noDesktopMessage()
{
    return (QCoreApplication::translate("DisplayPlatform",
                                        "Rolvex 需要图形桌面（X11，或带 XWayland 的 Wayland）才能运行。") +
            u'\n')
        .toLocal8Bit();
}

} // namespace

int reportNoDesktop(int argc, char *argv[])
{
    // QCoreApplication needs no display, unlike the GUI application classes.
    const QCoreApplication app(argc, argv);
    installTranslations(systemLanguage());
    const QByteArray message = noDesktopMessage();
    std::fwrite(message.constData(), 1, static_cast<std::size_t>(message.size()), stderr);
    return 1;
}
