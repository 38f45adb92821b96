#include "platform/messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace platform {

namespace {

// Messages quote paths and names from files: their text is shown as it is,
// never read as markup.
void showPlain(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
}

class QtMessages final : public Messages
{
public:
    void errorBox(const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), messageLines(errorBoxText(text)),
                        QMessageBox::Ok);
        showPlain(box);
        box.exec();
    }

    void plainMessage(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), messageLines(text), QMessageBox::Ok);
        showPlain(box);
        box.adjustSize();
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            box.move(screen->availableGeometry().center() - box.rect().center());
        box.exec();
    }

    void messageBox(const QString &text, const QString &caption) override
    {
        QMessageBox box(QMessageBox::NoIcon, caption, messageLines(text), QMessageBox::Ok);
        showPlain(box);
        box.exec();
    }

    bool question(const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), messageLines(text),
                        QMessageBox::Yes | QMessageBox::No);
        showPlain(box);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    }
};

} // namespace

std::unique_ptr<Messages> createMessages()
{
    return std::make_unique<QtMessages>();
}

} // namespace platform
