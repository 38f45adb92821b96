#pragma once

#include "support/temp_dir.h"

#include <QProcess>

#include <xcb/xcb.h>

class XClient;

// LibreOffice Impress showing a presentation full screen: a program of its
// own in front of the program under test, as in a lesson. It holds the
// keyboard, and a presenter remote's keys reach it as key presses. It starts
// with a profile of its own.
class SlideShowProgram
{
public:
    explicit SlideShowProgram(XClient &display);
    // Ends it, and whatever it started, if the show did not end it.
    ~SlideShowProgram();
    SlideShowProgram(const SlideShowProgram &) = delete;
    SlideShowProgram &operator=(const SlideShowProgram &) = delete;

    // What this system lacks to show slides (LibreOffice Impress, or its
    // GTK 3 plugin, without which the show stays grey); empty when nothing.
    static QString missing();

    // Starts the show of a copy of the file in the session of the bus and
    // waits until its full-screen window is active and holds the keyboard
    // focus.
    bool open(const QString &file, const QString &busAddress);
    // The show's full-screen window.
    xcb_window_t window() const { return m_window; }
    // Waits until LibreOffice has ended, as it does at the end of the show.
    bool waitFinished();

private:
    XClient &m_display;
    TempDir m_dir; // its profile and the copy it shows
    QProcess m_process;
    xcb_window_t m_window = 0;
};
