#pragma once

#include <QByteArray>
#include <QString>

// Files in the system's own form, for tests that run on Linux and Windows:
// a new settings file has the system's line ends, and texts are in its 8-bit
// encoding (UTF-8 on Linux, the ANSI code page on Windows).
inline QByteArray systemLineEnds(QByteArray text)
{
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

inline QByteArray systemText(const char *utf8)
{
    return QString::fromUtf8(utf8).toLocal8Bit();
}
