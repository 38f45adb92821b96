/*
 * Turns the text kept by ProfileFile into typed options and back. The typed readers share read()
 * and fall back on the default their key carries; the writers of numbers and switches end in
 * WriteText, so one place names the section.
 */
#include "shell/settings.h"

#include "shell/int_text.h"

#include <QDir>

SettingsFile::SettingsFile(const QString &path)
    : m_file(path)
{
}

std::optional<QString> SettingsFile::read(const char *key) const
{
    return m_file.read(key::kSection, key);
}

QString SettingsFile::ReadText(const key::Text &key) const
{
    return read(key.name).value_or(QString::fromUtf8(key.defaultValue));
}

int SettingsFile::ReadInt(const key::Int &key) const
{
    const auto text = read(key.name);
    if (!text)
        return key.defaultValue;
    return parseIntText(*text).value_or(key.defaultValue);
}

bool SettingsFile::Holds(const key::Int &key) const
{
    const auto text = read(key.name);
    return text && parseIntText(*text);
}

bool SettingsFile::ReadBool(const key::Bool &key) const
{
    // The default travels as 1 or 0, so text that is no number still gives it; a stored 2 reads as
    // true.
    return ReadInt({key.name, key.defaultValue ? 1 : 0}) != 0;
}

ColorValue SettingsFile::ReadColor(const key::Text &key) const
{
    if (const auto color = TextToColor(ReadText(key)))
        return *color;
    // A colour key's default must itself be text that TextToColor accepts, as this result is used
    // untested.
    return *TextToColor(QString::fromUtf8(key.defaultValue));
}

void SettingsFile::WriteText(const char *key, const QString &value)
{
    m_file.write(key::kSection, key, value);
}

void SettingsFile::WriteInt(const char *key, int value)
{
    WriteText(key, QString::number(value));
}

void SettingsFile::WriteBool(const char *key, bool value)
{
    WriteText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString settingsFilePath(const QString &directory)
{
    return QDir(directory).filePath(QStringLiteral("set.ini"));
}

SettingsFile OpenSettings(const QString &directory)
{
    return SettingsFile(settingsFilePath(directory));
}
