#pragma once

#include <QString>

#include <optional>

// Files the program reads whole at start-up. One far larger than the program
// ever writes there (another file put in its place, a damaged disk) is
// refused unread: reading it would cost seconds and gigabytes for nothing
// the program could use. The bounds leave room many times over for what real
// use writes.
namespace bounds {

inline constexpr qint64 kMiB = 1024 * 1024;
// A few kilobytes of keys in use; comments of a few megabytes still read.
inline constexpr qint64 kSettingsBytes = 16 * kMiB;
// One day's marks of every class.
inline constexpr qint64 kAbsencesBytes = 8 * kMiB;
// The names of a round, as many as the largest list (a million names).
inline constexpr qint64 kRoundBytes = 64 * kMiB;
// An id and a number.
inline constexpr qint64 kRoundPositionBytes = 4096;
// A line of about thirty bytes a call: eight million calls.
inline constexpr qint64 kHistoryBytes = 256 * kMiB;

// The file's size when it is larger than maxBytes; nothing otherwise, and
// for a missing file.
std::optional<qint64> sizeAbove(const QString &path, qint64 maxBytes);

// What the user is told of a file not read: `what` (which file, and what the
// program does without it), then a line with the file's path, its size and
// the bound.
QString tooLargeText(const QString &what, const QString &path, qint64 size, qint64 maxBytes);

} // namespace bounds
