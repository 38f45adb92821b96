#pragma once

#include <QString>

#include <optional>

class QWidget;

// The names of a pick in turn, as a list is read aloud.
QString readAloud(const QString &names);

// What a screen reader says at a call, while another program keeps the
// keyboard. A reader ignores a label that changes outside the focus, but
// reads a notification as it comes into view, whichever program is in
// front; inside a status bar it reads the text alone, without the word
// "notification". Neither takes room on the window nor the focus. Made
// first, it also has the window seen as a window.
class ScreenReaderNotice
{
public:
    explicit ScreenReaderNotice(QWidget &window);

    // A call's name, or the names of a pick one a line.
    void sayCalled(const QString &names);
    // A call taken back, and what shows again: the call before, or nothing.
    void sayTakenBack(const std::optional<QString> &shownBefore);
    void sayCountdownEnd();

private:
    void say(const QString &text);

    QWidget *m_notice = nullptr; // hidden until it has something to say
};
