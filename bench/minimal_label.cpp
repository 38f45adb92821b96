// The yardstick for start-up time and memory: the smallest Qt Widgets
// program that shows a window, one label saying "ready".
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("ready"));
    label.resize(473, 149);
    label.show();
    return QApplication::exec();
}
