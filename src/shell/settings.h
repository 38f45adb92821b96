#pragma once

#include "shell/color_text.h"
#include "shell/profile_file.h"
#include "shell/settings_keys.h"

#include <QString>

#include <array>
#include <cstdint>

// A system-wide hotkey: a Windows virtual-key code and MOD_ALT (1),
// MOD_CONTROL (2), MOD_SHIFT (4) flags, as the settings file stores them.
struct HotKey
{
    std::uint16_t key = 0;
    std::uint16_t modifiers = 0;
    friend bool operator==(const HotKey &, const HotKey &) = default;
};

// The run-time copy of the options that the program consults while it runs.
struct SettingsRecord
{
    bool cantts = false;
    QString ttsname;
    bool shunxu = false;
    bool canrun = false;
    bool canautomin = false;
    bool softautomin = false;
    bool canplaywav = true;
    std::array<HotKey, 3> hotkeys{};
};

// The settings file opened for one group of reads or writes: all keys live
// in section "set". Missing or unreadable values read as the key's default.
class SettingsFile
{
public:
    explicit SettingsFile(const QString &path);

    QString ReadText(const key::Text &key) const;
    int ReadInt(const key::Int &key) const;
    bool ReadBool(const key::Bool &key) const;
    // Whether the file holds a number for the key (it is not left to its default).
    bool Holds(const key::Int &key) const;
    // A colour key's text turned into a colour; the key's default colour when
    // the text names none.
    ColorValue ReadColor(const key::Text &key) const;

    // Each write reaches the file at once; throws AppError when refused.
    void WriteText(const char *key, const QString &value);
    void WriteInt(const char *key, int value);
    void WriteBool(const char *key, bool value);

private:
    std::optional<QString> read(const char *key) const;

    ProfileFile m_file;
};

// The settings file in the given program directory.
SettingsFile OpenSettings(const QString &directory);
QString settingsFilePath(const QString &directory);
