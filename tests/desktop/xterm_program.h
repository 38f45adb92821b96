#pragma once

#include "support/temp_dir.h"

#include <QPoint>
#include <QProcess>

#include <xcb/xcb.h>

#include <optional>

class XClient;

// A terminal, a program of its own in front of the program under test, as
// the teacher's slides or editor are. Its shell reads one line from the
// keyboard into a file, so that a test can tell where the keys went.
class XtermProgram
{
public:
    explicit XtermProgram(XClient &display);
    ~XtermProgram();
    XtermProgram(const XtermProgram &) = delete;
    XtermProgram &operator=(const XtermProgram &) = delete;

    // Starts it (full screen if asked, at a place of the screen if given:
    // there, on a desktop of two monitors, the one it fills), has the window
    // manager activate it, as a task bar does, and waits until it holds the
    // keyboard focus.
    bool open(bool fullScreen = false, std::optional<QPoint> place = std::nullopt);
    // Ends it, as a slide show ends: its window goes.
    void close();
    // Its top-level window, the one the window manager manages.
    xcb_window_t window() const { return m_window; }
    // The line the shell has read, once Return came.
    QString typedLine() const;

private:
    XClient &m_display;
    TempDir m_dir;
    QProcess m_process;
    xcb_window_t m_window = 0;
};
