#include <QApplication>

#include <gtest/gtest.h>

// Desktop tests run on the real display of scripts/with-desktop.sh. Without
// one (test discovery at build time, a run outside that session) the
// offscreen platform lets the tests be listed, and they skip.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rolvex"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
