#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace platform {

// The three message displays the program uses. Each is modal and runs a
// nested event loop, so timers and hotkeys keep working while it is open.
// Each opens above the window it concerns, centred on it, and takes the
// keyboard; with no such window on screen, on top in the middle of the
// screen.
class Messages
{
public:
    virtual ~Messages() = default;

    // The window that messages not raised from a dialog stand over while it
    // is on screen. A message from a modal dialog stands over that dialog.
    virtual void setMainWindow(QWidget *) {}

    // The application's error box: the application title as caption, the
    // error icon, OK. Shows errorBoxText(text).
    virtual void errorBox(const QString &text) = 0;
    // The plain message dialog: the text, OK, no icon, the application title
    // as caption.
    virtual void plainMessage(const QString &text) = 0;
    // The system message box: the text under the given caption, OK.
    virtual void messageBox(const QString &text, const QString &caption) = 0;
    // A question with Yes and No under the application title; true for Yes.
    // Enter gives the default answer: No where Yes cannot be undone.
    enum class DefaultAnswer
    {
        Yes,
        No
    };
    virtual bool question(const QString &text, DefaultAnswer defaultAnswer) = 0;

    enum class SaveChoice
    {
        Save,
        Discard,
        Cancel
    };
    // A question about changes not yet saved, with 保存, 不保存 and 取消
    // under the application title; Esc or closing the box cancels.
    virtual SaveChoice askToSave(const QString &text) = 0;
};

// The error box's text: a full stop is appended when the last character
// sorts above it.
QString errorBoxText(const QString &text);

// A message's text with each line end (CR LF, or a CR alone, as the system's
// message boxes take it) as one LF, which is what Qt's labels break at on
// every platform.
QString messageLines(QString text);

std::unique_ptr<Messages> createMessages();

} // namespace platform
