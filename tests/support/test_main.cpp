#include "app/qt_translation.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    // Set before the application object exists, so that test discovery at
    // build time (which runs without the test's environment) works too. The
    // Windows build has the system's platform only.
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rolvex"));
    installQtTranslation(); // as the program does: Qt's texts are checked as users see them
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
