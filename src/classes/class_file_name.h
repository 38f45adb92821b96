#pragma once

#include <QString>

namespace classes {

// A class's name as the base of its file names in the classes folder, and
// back. Every character that Linux or Windows refuses or treats specially
// in a file name is written as %XX of its UTF-8 bytes: control characters,
// < > : " / \ | ? * and % itself, a space or dot at either end, the first
// character of a Windows device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9,
// with or without an extension, any case), a byte-order mark that begins
// the name, and the dot before a suffix that
// names one of a class's own files (.round, .round-position, .history), so
// that no class's list is mistaken for another class's round or history.
// "a/b" is "a%2Fb", "a%2Fb" is "a%252Fb": the mapping is one to one.
QString fileBaseName(const QString &className);
QString classNameOf(const QString &fileBaseName);

// Whether a file's base name is a class's round or history rather than a
// class's list (compared as Windows compares file names: in any case).
bool isSideFileBase(const QString &fileBaseName);

} // namespace classes
