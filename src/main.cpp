#include "platform/services.h"
#include "shell/data_directory.h"
#include "shell/display_platform.h"
#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    preferX11OnWayland();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Rolvex"));

    platform::Services services = platform::createServices();
    TFrmMain FrmMain(services, dataDirectory());
    FrmMain.show();
    return QApplication::exec();
}
