/*
 * Turns the raw bytes of a history file into counts per name and then into table rows.
 * periodStart() gives the lower bound, tallyCalls() counts the lines at or after it, and
 * callsOfNames() looks up each listed name by its UTF-8 bytes. Times stay text throughout and are
 * compared as text, which their fixed width allows.
 */
#include "history/call_tally.h"

#include <QSet>

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace history {

namespace {

constexpr qsizetype kTimeLength = 19; // yyyy-MM-dd HH:mm:ss

// The value of two digits at p, or -1.
int twoDigits(const char *p)
{
    if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9')
        return -1;
    // '4' and '7' give 4 * 10 + 7 = 47.
    return (p[0] - '0') * 10 + (p[1] - '0');
}

// Whether a line starts with a time as the file writes it and a tab. Read by
// hand: a history of a million calls is read at every opening of the table.
bool startsWithTime(const char *p, qsizetype length)
{
    // The length test comes first: it guarantees that p[0] to p[19] lie inside the line.
    if (length <= kTimeLength || p[4] != '-' || p[7] != '-' || p[10] != ' ' || p[13] != ':' || p[16] != ':' ||
        p[kTimeLength] != '\t')
        return false;
    const int century = twoDigits(p);
    const int year = twoDigits(p + 2);
    const int month = twoDigits(p + 5);
    const int day = twoDigits(p + 8);
    const int hour = twoDigits(p + 11);
    const int minute = twoDigits(p + 14);
    const int second = twoDigits(p + 17);
    // A -1 from twoDigits() fails each lower bound, so non-digits are refused here as well.
    return century >= 0 && year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 23 &&
           minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

} // namespace

QByteArray timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
}

QByteArray periodStart(Period period, QDate today)
{
    switch (period) {
    case Period::ThisWeek:
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday: a Wednesday gives 1 - 3 = -2 days, a
        // Monday 0.
        return timeText(today.addDays(1 - today.dayOfWeek()).startOfDay());
    case Period::ThisMonth:
        return timeText(QDate(today.year(), today.month(), 1).startOfDay());
    case Period::All:
        break;
    }
    return {};
}

QHash<QByteArray, NameTally> tallyCalls(QByteArrayView history, QByteArrayView since)
{
    // Counted by views into the bytes; a key is copied once per name.
    struct Tally
    {
        qint64 count = 0;
        // Points into the history bytes, as the map's keys do, so these must stay unchanged until
        // the result is copied out.
        std::string_view lastCall;
    };
    std::unordered_map<std::string_view, Tally> tallies;
    const std::string_view after(since.data(), std::size_t(since.size()));
    const char *p = history.data();
    const char *const end = p + history.size();
    while (p < end) {
        const auto *lineEnd = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)));
        if (!lineEnd)
            break; // torn: the crash came before its line end
        qsizetype length = lineEnd - p;
        if (length > 0 && p[length - 1] == '\r')
            --length;
        // A length of exactly 20 is a time and a tab with no name after it.
        if (startsWithTime(p, length) && length > kTimeLength + 1) {
            const std::string_view time(p, std::size_t(kTimeLength));
            // An empty bound sorts before every time, so all lines pass.
            if (time >= after) {
                Tally &tally = tallies[std::string_view(p + kTimeLength + 1, std::size_t(length - kTimeLength - 1))];
                ++tally.count;
                // Compared rather than overwritten, as a clock set back can put an earlier time on
                // a later line.
                if (time > tally.lastCall)
                    tally.lastCall = time;
            }
        }
        p = lineEnd + 1;
    }
    QHash<QByteArray, NameTally> result;
    result.reserve(qsizetype(tallies.size()));
    for (const auto &[name, tally] : tallies)
        result.insert(QByteArray(name.data(), qsizetype(name.size())),
                      {tally.count, QByteArray(tally.lastCall.data(), qsizetype(tally.lastCall.size()))});
    return result;
}

bool namesSomebody(const QString &name)
{
    return !name.trimmed().isEmpty();
}

QList<NameCalls> callsOfNames(const QStringList &names, const QHash<QByteArray, NameTally> &tallies)
{
    QList<NameCalls> rows;
    QSet<QString> seen;
    for (const QString &name : names) {
        if (!namesSomebody(name) || seen.contains(name))
            continue;
        seen.insert(name);
        // A name without calls gets a default tally: count 0 and an empty last call.
        const NameTally tally = tallies.value(name.toUtf8());
        rows.append({name, tally.count, QString::fromLatin1(tally.lastCall)});
    }
    return rows;
}

} // namespace history
