#include "app/display_platform.h"

#include <QApplication>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// libspeechd splits speech-dispatcher's voice list (13,000 lines with
// espeak-ng) with strstr from each line on; AddressSanitizer's check of every
// call measures the whole rest of the text, which makes one listing take
// minutes instead of seconds.
extern "C" const char *__asan_default_options()
{
    return "intercept_strstr=0";
}
#endif

int main(int argc, char *argv[])
{
    // The desktop tests use the real display. Without one they skip, and
    // listing them at build time needs a platform that works anywhere.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // In a Wayland session, XWayland, as the program takes it.
    preferX11OnWayland();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rolvex"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
