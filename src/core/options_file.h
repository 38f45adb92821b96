#pragma once

#include "core/color_text.h"
#include "core/hotkey_combinations.h"
#include "core/options.h"
#include "core/settings_file.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

// The options as the settings file holds them, and as the options dialog
// changes them.
struct StoredOptions
{
    Options options;
    QString minimizeSecondsText; // mintime as typed in the options dialog
    int minimizeSeconds = 0; // mintime as a number; its default when the text is none
    HotKeyCombinations hotkeys{};
};

// The window's state as the settings file keeps it from one run to the
// next: where it stood, its size, the called name's type and colours and the
// two window modes.
struct WindowState
{
    std::optional<QPoint> position; // none when the file holds neither coordinate
    QSize size;
    QString fontName;
    int fontSize = 0; // points; 0 is the platform's default size
    QString fontColor; // as the file stores it
    ColorValue backColor = 0;
    bool borderless = false;
    bool transparent = false;
};

// The settings file's options and window state, opened for one group of
// reads or writes: the one place that knows which key holds what, and which
// keys are written only once set, so that set.ini stays as it was for
// everyone who never changes them. (The classes' keys are ClassList's.)
class OptionsFile
{
public:
    explicit OptionsFile(const QString &directory);

    StoredOptions read() const;
    // The number of names 抽取多人… called at once last time.
    int readPickCount() const;

    // What the options dialog confirmed, in the order the keys go into a
    // new file. An empty voice name leaves the stored voice alone; the
    // countdown's end sound is not the dialog's and stays as it is. Each
    // write reaches the file at once; throws AppError when refused.
    void write(const StoredOptions &change);
    void writePickCount(int count);
    // Speech went off by itself (no voice could speak).
    void writeSpeechOff();

    WindowState readWindowState() const;
    // Every key of it, at shutdown.
    void writeWindowState(const WindowState &state);
    // The window's size until one is stored.
    static QSize defaultWindowSize();
    // The hotkeys until others are stored.
    static HotKeyCombinations defaultHotKeys();

    // Why the file was not read: its keys then read as their defaults, and
    // every write throws this. Empty when it was read.
    const QString &refusal() const { return m_file.refusal(); }

private:
    void writeHotKeys(const HotKeyCombinations &combinations);

    SettingsFile m_file;
};
