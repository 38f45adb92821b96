#pragma once

#include "platform/services.h"
#include "support/recording_speech.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

// Recorders stand in for the platform services whose real form would block a
// test (a modal message box) or act on the desktop outside the test.

struct RecordingMessages final : platform::Messages
{
    QStringList errors;
    QStringList plain;
    std::function<void()> whilePlainShows; // what happens while the user reads one
    QStringList boxes; // "caption|text"
    QStringList questions;
    QList<DefaultAnswer> questionDefaults; // the answer Enter gives, for each question
    bool answer = false; // to every question
    QStringList saveQuestions;
    SaveChoice saveAnswer = SaveChoice::Cancel; // to every question about unsaved changes

    void errorBox(const QString &text) override { errors.append(platform::errorBoxText(text)); }
    void plainMessage(const QString &text) override
    {
        plain.append(text);
        if (whilePlainShows)
            whilePlainShows();
    }
    void messageBox(const QString &text, const QString &caption) override { boxes.append(caption + u'|' + text); }
    bool question(const QString &text, DefaultAnswer defaultAnswer) override
    {
        questions.append(text);
        questionDefaults.append(defaultAnswer);
        return answer;
    }
    SaveChoice askToSave(const QString &text) override
    {
        saveQuestions.append(text);
        return saveAnswer;
    }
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

// A full-screen window of another program in front, where a test puts one.
struct RecordingFullScreenFront final : platform::FullScreenFront
{
    std::optional<QRect> fullScreen; // covers the window whatever its place
    int asked = 0;

    std::optional<QRect> bringAbove(QWidget &) override
    {
        ++asked;
        return fullScreen;
    }
    std::optional<QRect> fullScreenOver(const QWidget &) override { return fullScreen; }
};

struct RecordingHotKeys final : platform::HotKeys
{
    struct Held
    {
        int id;
        quint16 modifiers;
        quint16 key;
        friend bool operator==(const Held &, const Held &) = default;
    };

    bool desktopHasHotKeys = true;
    QList<Held> held;
    QList<QPair<quint16, quint16>> takenElsewhere; // (modifiers, key) another program holds

    bool holds(quint16 modifiers, quint16 key) const;
    bool available() const override { return desktopHasHotKeys; }
    bool registerHotKey(int id, quint16 modifiers, quint16 key) override;
    void unregisterHotKey(int id, quint16 modifiers, quint16 key) override;
    // A press of a held combination, as the desktop delivers it.
    void press(quint16 modifiers, quint16 key);
};

struct RecordingDesktopShortcuts final : platform::DesktopShortcuts
{
    bool desktopNeedsThem = false; // an X11 session unless a test says otherwise
    QList<QList<Shortcut>> bindings; // each bind() asked for

    bool needed() const override { return desktopNeedsThem; }
    void bind(const QList<Shortcut> &shortcuts) override { bindings.append(shortcuts); }
};

// Takes no requests: the tests of requests use a private session bus.
struct QuietRemoteControl final : platform::RemoteControl
{
    Offer listen() override { return Offer::Unavailable; }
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
    RecordingFullScreenFront *fullScreenFront;
    RecordingHotKeys *hotkeys;
    RecordingDesktopShortcuts *desktopShortcuts;
    RecordingSound *sound;
    RecordingSpeechService speech;
};
