#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes: a new file is written beside it and
// renamed over the old one, so a crash, a full disk or a refused write leaves
// the old file whole. Where the folder refuses a new file but the file itself
// is writable, the file is rewritten in place instead. Throws AppError
// "Unable to write to <path>" on refusal.
void writeFileAtomically(const QString &path, const QByteArray &bytes);
