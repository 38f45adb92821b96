/*
 * Puts typed reads and writes on top of one profile file, with all keys in the one section
 * key::kSection. The readers go through the private read, which gives nothing for a missing key,
 * and fall back on the default carried by the key; the writers turn their value into text and pass
 * it to writeText.
 */
#include "core/settings_file.h"

#include "core/int_text.h"

#include <QDir>

SettingsFile::SettingsFile(const QString &path)
    : m_file(path)
{
}

std::optional<QString> SettingsFile::read(const char *key) const
{
    return m_file.read(key::kSection, key);
}

QString SettingsFile::readText(const key::Text &key) const
{
    return read(key.name).value_or(QString::fromUtf8(key.defaultValue));
}

int SettingsFile::readInt(const key::Int &key) const
{
    const auto text = read(key.name);
    if (!text)
        return key.defaultValue;
    return parseIntText(*text).value_or(key.defaultValue);
}

bool SettingsFile::holds(const key::Int &key) const
{
    const auto text = read(key.name);
    return text && parseIntText(*text);
}

bool SettingsFile::holds(const key::Bool &key) const
{
    return read(key.name).has_value();
}

bool SettingsFile::readBool(const key::Bool &key) const
{
    // Read as a number, so "2" is true as well as "1"; text that does not parse gives the default.
    return readInt({key.name, key.defaultValue ? 1 : 0}) != 0;
}

ColorValue SettingsFile::readColor(const key::Text &key) const
{
    if (const auto color = textToColor(readText(key)))
        return *color;
    // Dereferenced unchecked: the key's default must itself be a colour textToColor can read.
    return *textToColor(QString::fromUtf8(key.defaultValue));
}

void SettingsFile::writeText(const char *key, const QString &value)
{
    m_file.write(key::kSection, key, value);
}

void SettingsFile::writeInt(const char *key, int value)
{
    writeText(key, QString::number(value));
}

void SettingsFile::writeBool(const char *key, bool value)
{
    writeText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString settingsFilePath(const QString &directory)
{
    return QDir(directory).filePath(QStringLiteral("set.ini"));
}

SettingsFile openSettings(const QString &directory)
{
    return SettingsFile(settingsFilePath(directory));
}
