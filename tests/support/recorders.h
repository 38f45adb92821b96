#pragma once

#include "platform/services.h"
#include "support/recording_speech.h"

#include <QStringList>

// Recorders stand in for the platform services whose real form would block a
// test (a modal message box) or act on the desktop outside the test.

struct RecordingMessages final : platform::Messages
{
    QStringList errors;
    QStringList plain;
    QStringList boxes; // "caption|text"

    void errorBox(const QString &text) override { errors.append(platform::errorBoxText(text)); }
    void plainMessage(const QString &text) override { plain.append(text); }
    void messageBox(const QString &text, const QString &caption) override { boxes.append(caption + u'|' + text); }
};

struct RecordingApplicationWindow final : platform::ApplicationWindow
{
    bool minimized = false;
    int minimizeCount = 0;
    int restoreCount = 0;

    void minimize() override
    {
        minimized = true;
        ++minimizeCount;
    }
    void restore() override
    {
        minimized = false;
        ++restoreCount;
    }
    bool isMinimized() const override { return minimized; }
};

struct RecordingSound final : platform::Sound
{
    int countdownEnds = 0;

    void playCountdownEnd() override { ++countdownEnds; }
};

// Services made of recorders, with typed access to them.
struct RecordingServices
{
    RecordingServices();

    platform::Services services;
    RecordingMessages *messages;
    RecordingApplicationWindow *application;
    RecordingSound *sound;
    RecordingSpeechService speech;
};
