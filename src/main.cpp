#include "app/command_line.h"
#include "app/display_platform.h"
#include "app/main_window.h"
#include "app/running_copy.h"
#include "core/data_directory.h"
#include "platform/services.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    // Requests to the running program and the help need no display.
    if (const std::optional<int> status = runCommandLine(argc, argv))
        return *status;
    preferX11OnWayland();
    // Qt would abort (and dump core) with a message about its plugins.
    if (desktopMissing())
        return reportNoDesktop(argc, argv);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rolvex"));
    RunningCopy runningCopy;
    if (runningCopy.handedOver())
        return 0;

    platform::Services services = platform::createServices();
    const DataDirectory data = dataDirectory();
    removeLeftoverTemporaries(data.path, QDateTime::currentDateTime());
    MainWindow mainWindow(services, data.path);
    mainWindow.show();
    if (!data.carriedOverFrom.isEmpty())
        QTimer::singleShot(0, &mainWindow, [&] { services.messages->plainMessage(carriedOverMessage(data)); });
    return QApplication::exec();
}
