#pragma once

#include <QString>

// Where set.ini and data.bak live, and whether they were just moved there.
struct DataDirectory
{
    QString path;
    // The program's folder, when its files were copied from there into the
    // per-user folder by this choice (once: later choices find them there).
    QString carriedOverFrom;
};

// Beside the program when it is used as a portable program: its folder
// already holds one of the files and can keep them (the folder takes a new
// file, or the files there are writable), or it takes a new file and is not
// the folder an installation put it in. Otherwise, in the user's
// configuration folder (made when missing), into which files found beside
// the program are carried over when the folder there has none of its own.
// Whether a folder takes a new file is found out by making one, which is the
// only test that the system's access rules (NTFS rights among them) answer
// truly.
DataDirectory chooseDataDirectory(const QString &programDirectory, const QString &installedBinDirectory,
                                  const QString &userConfigDirectory);

// The choice for this process.
DataDirectory dataDirectory();

// What the user is told once when the files have been carried over.
QString carriedOverMessage(const DataDirectory &directory);
