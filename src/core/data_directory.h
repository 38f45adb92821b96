#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Where set.ini and data.bak live, and whether they were just moved there.
struct DataDirectory
{
    QString path;
    // The program's folder, when its files were copied from there into the
    // per-user folder by this choice (once: later choices find them there).
    QString carriedOverFrom;
    // The files of the program's folder that could not be copied, where
    // they are.
    QStringList leftBehind;
};

// Beside the program when it is used as a portable program: its folder
// already holds one of the files and can keep them (the folder takes a new
// file, or the files there are writable), or it takes a new file and is not
// the folder an installation put it in. Otherwise, in the user's
// configuration folder (made when missing), into which files found beside
// the program are carried over when the folder there has none of its own:
// set.ini and data.bak, the first class's round and history beside them, and
// the classes folder with the other classes' lists, rounds and histories.
// Whether a folder takes a new file is found out by making one, which is the
// only test that the system's access rules (NTFS rights among them) answer
// truly.
DataDirectory chooseDataDirectory(const QString &programDirectory, const QString &installedBinDirectory,
                                  const QString &userConfigDirectory);

// The choice for this process.
DataDirectory dataDirectory();

// Removes what writes of the program's files left in its data folder and
// the classes folder when the program was killed part-way: the new file,
// named after the one it was to replace and six letters, never renamed into
// place, and the probe of a folder's write access. Only such files older
// than kLeftoverAgeSeconds go: no write of the program takes that long, so a
// file that a second copy of the program is writing at this moment stays.
// Nothing else is touched; a file that cannot be removed stays.
inline constexpr int kLeftoverAgeSeconds = 10 * 60;
void removeLeftoverTemporaries(const QString &directory, const QDateTime &now);

// What the user is told once when the files have been carried over: where
// they now live, and each file left behind.
QString carriedOverMessage(const DataDirectory &directory);
