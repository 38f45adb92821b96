#include <QApplication>

#include <gtest/gtest.h>

// The desktop tests run against the real X server named by DISPLAY; without
// one they start on the offscreen platform and skip themselves.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rolvex"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
