#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The bytes of a zip archive holding the members in order, each deflated, as
// spreadsheet programs write them (through libzip, in memory); with a
// password, each encrypted with it as zip tools of old encrypt.
QByteArray zipArchive(const QList<std::pair<QString, QByteArray>> &members, const char *password = nullptr);
