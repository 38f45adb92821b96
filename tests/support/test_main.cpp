#include "app/translations.h"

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
    // The tests see a Chinese system, whatever the machine's locale; the
    // ones about the language set it themselves.
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(variable);
    qputenv("LANG", "zh_CN.UTF-8");
#endif
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rolvex"));
    // As the program does: Qt's texts are checked as users see them.
    installTranslations(Language::chinese());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
