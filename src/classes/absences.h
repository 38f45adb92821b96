#pragma once

#include "rollcall/list_entries.h"

#include <QDate>
#include <QString>

#include <map>

class Clock;

namespace classes {

// The entries of the lists marked absent today, class by class. They are
// kept in absent.json in the program folder, so that they hold across
// restarts on the same day; marks of an earlier day count for nothing, and
// end with the day while the program runs.
class Absences
{
public:
    Absences(QString path, Clock &clock);

    // The marks in the file, when they are today's. A file that does not
    // read is no marks: they are a day's, and the next mark writes it anew.
    // One far too large to be the program's is not read, and said so (an
    // AppError) before the next mark replaces it.
    void read();
    // The class's entries marked today.
    rollcall::ListEntries of(const QString &className) const;
    // Marks the class's absent entries for today. Throws AppError when the
    // file is refused; the marks hold for this run all the same.
    void set(const QString &className, const rollcall::ListEntries &entries);
    // A class's marks go with its name; a deleted class's go with it.
    // Throw AppError as set() does.
    void renameClass(const QString &from, const QString &to);
    void removeClass(const QString &name);
    // Drops the marks when their day is over; true when there were any.
    bool endDayIfOver();

private:
    void write() const;

    QString m_path;
    Clock &m_clock;
    QDate m_day;
    std::map<QString, rollcall::ListEntries> m_marks;
};

} // namespace classes
