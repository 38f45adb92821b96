#pragma once

#include <QString>

// Where set.ini and data.bak live. Beside the program when it is used as a
// portable program: its directory already holds one of the files, or it is
// writable and not the directory an installation put it in. Otherwise, for
// an installed program, in the user's configuration directory (made when
// missing).
QString chooseDataDirectory(const QString &programDirectory, const QString &installedBinDirectory,
                            const QString &userConfigDirectory);

// The choice for this process.
QString dataDirectory();
