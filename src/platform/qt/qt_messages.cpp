#include "platform/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform {

namespace {

class QtMessages final : public Messages
{
public:
    void setMainWindow(QWidget *window) override { m_mainWindow = window; }

    void errorBox(const QString &text) override
    {
        show(QMessageBox::Critical, QCoreApplication::applicationName(), messageLines(errorBoxText(text)),
             QMessageBox::Ok);
    }

    void plainMessage(const QString &text) override
    {
        show(QMessageBox::NoIcon, QCoreApplication::applicationName(), messageLines(text), QMessageBox::Ok);
    }

    void messageBox(const QString &text, const QString &caption) override
    {
        show(QMessageBox::NoIcon, caption, messageLines(text), QMessageBox::Ok);
    }

    bool question(const QString &text, DefaultAnswer defaultAnswer) override
    {
        QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), messageLines(text),
                        QMessageBox::Yes | QMessageBox::No, messageOwner());
        box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
        return show(box) == QMessageBox::Yes;
    }

    SaveChoice askToSave(const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), messageLines(text),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, messageOwner());
        box.button(QMessageBox::Save)->setText(QCoreApplication::translate("MessageBoxes", "保存"));
        box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("MessageBoxes", "不保存"));
        box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("MessageBoxes", "取消"));
        switch (show(box)) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        default:
            return SaveChoice::Cancel;
        }
    }

private:
    int show(QMessageBox::Icon icon, const QString &caption, const QString &text, QMessageBox::StandardButtons buttons)
    {
        QMessageBox box(icon, caption, text, buttons, messageOwner());
        return show(box);
    }

    // Qt centres the box on its owner, or on the screen when it has none.
    int show(QMessageBox &box)
    {
        // Texts come from files and the system; none is markup.
        box.setTextFormat(Qt::PlainText);
        if (box.standardButtons() & QMessageBox::Save)
            box.setDefaultButton(QMessageBox::Save);
        // With no window of its own to stand over, the box must not open
        // under the main window, which stays on top.
        if (!box.parentWidget())
            box.setWindowFlag(Qt::WindowStaysOnTopHint);
        return box.exec();
    }

    // The window a message concerns: the modal dialog in use, otherwise the
    // main window while it is on screen; none before it shows or while it
    // is minimised.
    QWidget *messageOwner() const
    {
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        if (m_mainWindow && m_mainWindow->isVisible() && !m_mainWindow->isMinimized())
            return m_mainWindow;
        return nullptr;
    }

    QPointer<QWidget> m_mainWindow;
};

} // namespace

std::unique_ptr<Messages> createMessages()
{
    return std::make_unique<QtMessages>();
}

} // namespace platform
