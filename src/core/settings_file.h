#pragma once

#include "core/color_text.h"
#include "core/profile_file.h"
#include "core/settings_keys.h"

#include <QString>

#include <optional>

// The settings file opened for one group of reads or writes: all keys live
// in section "set". Missing or unreadable values read as the key's default.
class SettingsFile
{
public:
    explicit SettingsFile(const QString &path);

    QString readText(const key::Text &key) const;
    int readInt(const key::Int &key) const;
    bool readBool(const key::Bool &key) const;
    // Whether the file holds a number for the key (it is not left to its default).
    bool holds(const key::Int &key) const;
    // Whether the file has the key at all, whatever its value.
    bool holds(const key::Bool &key) const;
    bool holds(const key::Text &key) const { return read(key.name).has_value(); }
    // A colour key's text turned into a colour; the key's default colour when
    // the text names none.
    ColorValue readColor(const key::Text &key) const;

    // Each write reaches the file at once; throws AppError when refused.
    void writeText(const char *key, const QString &value);
    void writeInt(const char *key, int value);
    void writeBool(const char *key, bool value);

    // Why the file was not read (it is far too large); empty when it was.
    const QString &refusal() const { return m_file.refusal(); }

private:
    std::optional<QString> read(const char *key) const;

    ProfileFile m_file;
};

// The settings file in the given program directory.
SettingsFile openSettings(const QString &directory);
QString settingsFilePath(const QString &directory);
