#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace history {

// A call's time as the history file holds it, "yyyy-MM-dd HH:mm:ss" in local
// time: of fixed width, so that its text sorts as the times do.
QByteArray timeText(const QDateTime &time);

enum class Period
{
    ThisWeek, // from Monday 00:00
    ThisMonth, // from the 1st 00:00
    All,
};

// The time text of the period's first moment for a day in it; empty for All.
QByteArray periodStart(Period period, QDate today);

// The calls of one name.
struct NameTally
{
    qint64 count = 0;
    QByteArray lastCall; // time text of the latest
    friend bool operator==(const NameTally &, const NameTally &) = default;
};

// The calls in a history file's bytes at or after since (a time text; all
// when empty), by name as UTF-8 bytes. Lines that are not a whole call are
// skipped: the torn last line of a crash (no line end), a damaged line, a
// line whose name is empty. A name is the rest of the line after the first
// tab; a CR before the line end is not part of it.
QHash<QByteArray, NameTally> tallyCalls(QByteArrayView history, QByteArrayView since = {});

// Whether a called name is somebody's: a blank entry of the list calls
// nobody, and is neither recorded nor listed.
bool namesSomebody(const QString &name);

// One row of the history's table.
struct NameCalls
{
    QString name;
    qint64 count = 0;
    QString lastCall; // empty when never called
    friend bool operator==(const NameCalls &, const NameCalls &) = default;
};

// Every distinct name of the list that names somebody, in the list's order,
// with its calls; names called but no longer on the list are left out.
QList<NameCalls> callsOfNames(const QStringList &names, const QHash<QByteArray, NameTally> &tallies);

} // namespace history
