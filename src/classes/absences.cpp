/*
 * Holds the day's absence marks class by class in a map and mirrors the whole map in one JSON file
 * stamped with its day. read() fills the map only from a file of the clock's present day. set(),
 * renameClass() and removeClass() change the map first and then write the file anew.
 * endDayIfOver() clears memory alone: the file may stay as it is, since its earlier day makes the
 * next read() pass over it.
 */
#include "classes/absences.h"

#include "core/app_error.h"
#include "core/atomic_write.h"
#include "core/clock.h"
#include "core/file_bounds.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <utility>

namespace classes {

namespace {

const QString kDay = QStringLiteral("day");
const QString kClasses = QStringLiteral("classes");
const QString kName = QStringLiteral("name");
const QString kOccurrence = QStringLiteral("occurrence");

// A name alone stands for every line of it, as the marks were kept before
// the lines of a name were told apart; one line of a name is the name with
// its occurrence. A blank line is no pupil, and is never marked.
std::optional<rollcall::ListEntry> readEntry(const QJsonValue &stored)
{
    const bool nameAlone = stored.isString();
    const QJsonValue name = nameAlone ? stored : stored.toObject().value(kName);
    // The string "Li" becomes {Li, 0}, and an object with name "Li" and occurrence 2 becomes {Li,
    // 2}. In an object, a missing occurrence or one that is no number comes out of toInt() as 0
    // and is refused below, so it cannot pass for the whole name.
    const int occurrence = nameAlone ? 0 : stored.toObject().value(kOccurrence).toInt();
    if (name.toString().isEmpty() || (!nameAlone && occurrence < 1))
        return std::nullopt;
    return rollcall::ListEntry{name.toString(), occurrence};
}

QJsonValue entryValue(const rollcall::ListEntry &entry)
{
    // Occurrence 0 must go out as a bare string: as an object, readEntry() would refuse it.
    if (entry.occurrence == 0)
        return entry.name;
    return QJsonObject{{kName, entry.name}, {kOccurrence, entry.occurrence}};
}

} // namespace

Absences::Absences(QString path, Clock &clock)
    : m_path(std::move(path))
    , m_clock(clock)
    , m_day(clock.now().date())
{
}

void Absences::read()
{
    // Cleared before the size check and the early returns, so that a missing, outdated or
    // oversized file leaves no marks rather than the former ones.
    m_marks.clear();
    m_day = m_clock.now().date();
    if (const auto size = bounds::sizeAbove(m_path, bounds::kAbsencesBytes))
        throw AppError(bounds::tooLargeText(
            QCoreApplication::translate("FileBounds",
                                        "今日缺席的记录文件太大，不像是 Rolvex 写的，没有读取：今天还没有人记为缺席。"
                                        "下次在“今日缺席…”里确定时，这个文件会被替换。"),
            m_path, *size, bounds::kAbsencesBytes));
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Text that is not JSON gives an empty object; its day is then an invalid date, which never
    // equals today, and the check below returns.
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    if (QDate::fromString(stored.value(kDay).toString(), Qt::ISODate) != m_day)
        return;
    const QJsonObject classes = stored.value(kClasses).toObject();
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        rollcall::ListEntries entries;
        for (const QJsonValue &stored : it.value().toArray()) {
            if (const std::optional<rollcall::ListEntry> entry = readEntry(stored))
                entries.append(*entry);
        }
        if (!entries.isEmpty())
            m_marks[it.key()] = entries;
    }
}

rollcall::ListEntries Absences::of(const QString &className) const
{
    const auto marks = m_marks.find(className);
    return marks == m_marks.end() ? rollcall::ListEntries() : marks->second;
}

void Absences::set(const QString &className, const rollcall::ListEntries &entries)
{
    // write() stamps m_day on the whole map, so yesterday's marks of the other classes have to go
    // before today's are added.
    endDayIfOver();
    if (entries.isEmpty())
        m_marks.erase(className);
    else
        m_marks[className] = entries;
    // Comes last: when it throws, the map already holds the new marks.
    write();
}

void Absences::renameClass(const QString &from, const QString &to)
{
    auto marks = m_marks.extract(from);
    if (marks.empty())
        return;
    marks.key() = to;
    m_marks.insert(std::move(marks));
    write();
}

void Absences::removeClass(const QString &name)
{
    if (m_marks.erase(name) != 0)
        write();
}

bool Absences::endDayIfOver()
{
    const QDate today = m_clock.now().date();
    // Tested for a different day, not a later one, so a clock set back ends the day too. m_day
    // moves on even when there were no marks to drop.
    if (today == m_day)
        return false;
    m_day = today;
    const bool hadMarks = !m_marks.empty();
    m_marks.clear();
    return hadMarks;
}

void Absences::write() const
{
    QJsonObject classes;
    for (const auto &[className, entries] : m_marks) {
        QJsonArray stored;
        for (const rollcall::ListEntry &entry : entries)
            stored.append(entryValue(entry));
        classes.insert(className, stored);
    }
    const QJsonObject stored{{kDay, m_day.toString(Qt::ISODate)}, {kClasses, classes}};
    writeFileAtomically(m_path, QJsonDocument(stored).toJson());
}

} // namespace classes
