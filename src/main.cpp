#include "platform/services.h"
#include "shell/data_directory.h"
#include "shell/display_platform.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    preferX11OnWayland();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rolvex"));

    platform::Services services = platform::createServices();
    const DataDirectory data = dataDirectory();
    TFrmMain FrmMain(services, data.path);
    FrmMain.show();
    if (!data.carriedOverFrom.isEmpty())
        QTimer::singleShot(0, &FrmMain, [&] { services.messages->plainMessage(carriedOverMessage(data)); });
    return QApplication::exec();
}
