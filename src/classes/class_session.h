#pragma once

#include "classes/absences.h"
#include "classes/class_list.h"
#include "classes/class_rounds.h"
#include "core/clock.h"
#include "history/call_recorder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct Options;
namespace rollcall {
class RollCall;
}

namespace classes {

// What the program does when the session changes what it shows or has
// something to tell.
struct ClassSessionHost
{
    // Calls now come from another class (chosen, added, or the first one
    // after the current class was deleted); its list is in the roll call.
    std::function<void()> classChanged;
    // The list of the class entered did not read: calls go on without it,
    // and its round waits for a list that reads.
    std::function<void(const QString &text)> listUnread;
    // Saving the kept round was refused; told once a run, the calls go on
    // unsaved.
    std::function<void(const QString &text)> roundSaveRefused;
};

// The classes of a program folder and the one called from: its list in the
// roll call, its round (in memory, and in its files with the round kept)
// its call history and today's absences. Every class command goes through here, so that the
// list, the round and the history never belong to different classes. Needs
// no window: the main window, the list editor and the tests drive it alike.
// The roll call is the caller's; the session loads it and saves its round.
class ClassSession
{
public:
    // The clock tells the day of the absences marked.
    ClassSession(const QString &directory, rollcall::RollCall &rollCall, const Options &options, Clock &clock,
                 ClassSessionHost host);

    const ClassList &classes() const { return m_classes; }
    const QString &current() const { return m_classes.current(); }
    QString listPath() const;
    QString historyPath() const;
    // The current class had no list file when it was entered (a first start).
    bool listMissing() const { return m_listMissing; }

    // At start-up, before enterCurrentClass(): the classes from set.ini and
    // the classes folder, and today's absences. Throws AppError when set.ini
    // does not read.
    void readClasses();
    // Calls from the current class: its list, and its round where it was
    // left, in this run or (with the round kept) in an earlier one. readList,
    // where given, gives its list read beforehand (see RollCall::load).
    void enterCurrentClass(const std::function<rollcall::NameList()> &readList = {});

    // Each of these throws AppError when a file or set.ini is refused; a
    // typed name must have passed classes().refusal().
    // The next call comes from the named class; the round of the class left
    // waits for its return. Nothing when it is the current class.
    void switchTo(const QString &name);
    // A new class with an empty list, called from at once.
    void add(const QString &typed);
    // The current class's files move with its name; its round goes on.
    void renameCurrent(const QString &typed);
    // Deletes the current class, which is not the only one, with its round
    // and history; the first class is called from next.
    void removeCurrent();
    // Writes the current class's list (the text as saved) and reads it into
    // the roll call. Today's marks stay with their entries wherever these
    // now stand; those of lines removed go.
    void saveList(const QString &text);

    // The current class's entries marked absent today, as kept: those of
    // its list and any others.
    rollcall::ListEntries absentToday() const { return m_absences.of(current()); }
    // Marks the entries of the current class's list absent today, a flag
    // for each entry of the roll call's list; the roll call leaves them out
    // at once. Throws AppError when the marks are not saved; they hold for
    // this run all the same.
    void setAbsentToday(const std::vector<bool> &absent);

    // With the round kept, saves what the roll call's round changed; a
    // refusal is told once a run (see ClassSessionHost).
    void saveRound();
    // The round is kept from now on: every class's round goes to its files.
    void keepRounds();
    // The round is no longer kept: every class's round files go.
    void forgetRounds();
    // The order of calling changed: every class begins a new round.
    void beginNewRounds();

    // With the history on, records each name shown (a pick's one a line) in
    // the current class's history. Throws AppError, saying that the calls
    // go on unrecorded, at the first refusal.
    void recordCall(const QString &shown);
    // The roll call took its last call back: the lines that call added to
    // the current class's history go (see CallHistory::removeLast). Throws
    // AppError, saying that the call stays in the history, when the file is
    // refused; the call is taken back all the same.
    void takeBackCall();

private:
    // The roll call leaves out the current class's absent names.
    void applyAbsences();
    void endDayIfOver();
    // The marks of the list before, carried to the one now read.
    void carryAbsences(const rollcall::NameList &before, const std::vector<bool> &absentBefore);

    ClassList m_classes;
    rollcall::RollCall &m_rollCall;
    const Options &m_options;
    ClassSessionHost m_host;
    ClassRounds m_rounds;
    // Made for each class entered; it opens the file only to record a call.
    history::CallRecorder m_history;
    // The history lines of each call the roll call can take back, the last
    // call's at the back; none for a call recorded with the history off.
    std::vector<QList<QByteArray>> m_recordedCalls;
    bool m_listMissing = false;
    bool m_roundSaveFailed = false; // told once a run
    Absences m_absences;
    // Looks every minute whether the day is over: a timer set for midnight
    // would be late after the computer slept.
    std::unique_ptr<Clock::Alarm> m_dayCheck;
};

} // namespace classes
