/*
 * Joins the class list, the rounds, the absence marks and the call history to the one roll call,
 * so that all of them stand for the current class. readClasses() comes before enterCurrentClass(),
 * which loads that class; add() and removeCurrent() change the list of classes first and then go
 * through switchTo(), which enters the class and tells the host. Each call also leaves its history
 * lines in m_recordedCalls, from which takeBackCall() knows what to remove from the file.
 */
#include "classes/class_session.h"

#include "core/app_error.h"
#include "core/atomic_write.h"
#include "core/options.h"
#include "rollcall/name_list.h"
#include "rollcall/roll_call.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace classes {

namespace {

constexpr int kDayCheckMs = 60 * 1000;

} // namespace

ClassSession::ClassSession(const QString &directory, rollcall::RollCall &rollCall, const Options &options, Clock &clock,
                           ClassSessionHost host)
    : m_classes(directory)
    , m_rollCall(rollCall)
    , m_options(options)
    , m_host(std::move(host))
    , m_rounds(m_classes, rollCall, options)
    , m_history(historyPath())
    , m_absences(QDir(directory).filePath(QStringLiteral("absent.json")), clock)
    , m_dayCheck(clock.makeAlarm([this] { endDayIfOver(); }))
{
    m_dayCheck->start(kDayCheckMs);
}

QString ClassSession::listPath() const
{
    return m_classes.files(m_classes.current()).list;
}

QString ClassSession::historyPath() const
{
    return m_classes.files(m_classes.current()).history;
}

void ClassSession::readClasses()
{
    m_classes.read();
    // Read second because it throws on an oversized file; the classes are known by then.
    m_absences.read();
}

void ClassSession::enterCurrentClass(const std::function<rollcall::NameList()> &readList)
{
    m_absences.endDayIfOver();
    applyAbsences();
    m_history = history::CallRecorder(historyPath());
    // These lines are in the history of the class left. Kept, they would be looked for in the new
    // class's file at the next take-back.
    m_recordedCalls.clear();
    m_listMissing = !QFileInfo::exists(listPath());
    try {
        m_rounds.enterCurrentClass(readList);
    } catch (const AppError &error) {
        // The error ends here, so switchTo() still reports the change of class when the new list
        // does not read.
        m_host.listUnread(error.text());
    }
}

void ClassSession::switchTo(const QString &name)
{
    if (!m_rounds.leaveFor(name))
        return;
    enterCurrentClass();
    m_host.classChanged();
}

void ClassSession::add(const QString &typed)
{
    m_classes.add(typed);
    // The class was added under its trimmed name, and leaveFor() does not trim, so the same form
    // is passed on.
    switchTo(typed.trimmed());
}

void ClassSession::renameCurrent(const QString &typed)
{
    // A copy is needed: current() returns a reference to the very string that rename() changes,
    // and the marks are still filed under the old name.
    const QString old = m_classes.current();
    m_classes.rename(old, typed);
    m_rounds.currentRenamed();
    // The history file has moved with the name, so a new recorder takes its path. m_recordedCalls
    // stays, as the lines in the file are the same.
    m_history = history::CallRecorder(historyPath());
    m_absences.renameClass(old, m_classes.current());
}

void ClassSession::removeCurrent()
{
    const QString removed = m_classes.current();
    m_classes.remove(removed);
    switchTo(m_classes.current());
    // Left until the switch is done, so that a refused absence file cannot keep the session on the
    // deleted class.
    m_absences.removeClass(removed);
}

void ClassSession::saveList(const QString &text)
{
    const QString path = listPath();
    const bool hadList = m_rollCall.hasList();
    // The names and flags are taken before reload() replaces them; carryAbsences() needs both,
    // index by index.
    const rollcall::NameList before = m_rollCall.names();
    const std::vector<bool> absentBefore = m_rollCall.absentEntries();
    writeFileAtomically(path, rollcall::encodeNameList(text));
    m_rollCall.reload(path);
    if (hadList && !absentToday().isEmpty())
        carryAbsences(before, absentBefore);
}

void ClassSession::carryAbsences(const rollcall::NameList &before, const std::vector<bool> &absentBefore)
{
    const rollcall::NameList &after = m_rollCall.names();
    const std::vector<int> moved = rollcall::matchEntries(before, after);
    std::vector<bool> absent(std::size_t(after.size()));
    // moved[i] is the new index of earlier entry i, or negative when it has none. With moved {0,
    // 2, 1} and only entry 1 absent, entry 2 of the new list is marked; with moved[1] negative the
    // mark is dropped.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (absentBefore[i] && moved[i] >= 0)
            absent[std::size_t(moved[i])] = true;
    }
    try {
        setAbsentToday(absent);
    } catch (const AppError &) {
        // The list is saved, which is what the teacher asked for; the marks
        // hold for this run and go to their file with the next mark.
    }
}

void ClassSession::setAbsentToday(const std::vector<bool> &absent)
{
    // Runs on leaving the function, also when set() throws: the marks are in memory by then, and
    // the roll call must follow them.
    const auto apply = qScopeGuard([this] { applyAbsences(); });
    m_absences.set(current(), rollcall::flaggedEntries(m_rollCall.names(), absent));
}

void ClassSession::applyAbsences()
{
    m_rollCall.setAbsent(absentToday());
}

void ClassSession::endDayIfOver()
{
    if (m_absences.endDayIfOver())
        applyAbsences();
}

// A folder that refuses the round is told once a run; the calls go on,
// unsaved.
void ClassSession::saveRound()
{
    try {
        m_rounds.saveCurrent();
    } catch (const AppError &error) {
        // exchange() returns the earlier value, so the first failure tells the host and later ones
        // find true and stay silent.
        if (!std::exchange(m_roundSaveFailed, true))
            m_host.roundSaveRefused(error.text());
    }
}

void ClassSession::keepRounds()
{
    m_rounds.saveAll();
}

void ClassSession::forgetRounds()
{
    m_rounds.forgetSaved();
}

void ClassSession::beginNewRounds()
{
    m_rounds.beginNewRounds();
}

// Each name of a pick is recorded, all at the time of the call. Every call
// gets its entry, so that the entries stay beside the roll call's records
// of the calls it can take back: the oldest go as its records go.
void ClassSession::recordCall(const QString &shown)
{
    // The present call is among those counted, hence the 1 taken off. With 3 calls to take back,
    // older is 2: of 3 entries the oldest goes, and the new one makes 3 again. At 0 or 1, all
    // earlier entries go.
    const auto older = static_cast<std::ptrdiff_t>(std::max(m_rollCall.callsToTakeBack() - 1, 0));
    if (std::ssize(m_recordedCalls) > older)
        m_recordedCalls.erase(m_recordedCalls.begin(), m_recordedCalls.end() - older);
    // Added before the option is checked: with recording off the call keeps an empty entry, and
    // taking it back removes no line of another call.
    QList<QByteArray> &lines = m_recordedCalls.emplace_back();
    if (!m_options.recordHistory)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &called : shown.split(u'\n')) {
        // Only a line that record() reports as written is remembered, with the same time, so that
        // removeLast() is given the text to look for.
        if (m_history.record(now, called))
            lines.append(history::CallHistory::lineOf(now, called));
    }
}

void ClassSession::takeBackCall()
{
    if (m_recordedCalls.empty())
        return;
    const QList<QByteArray> lines = std::move(m_recordedCalls.back());
    // Popped before the file is touched, so that after a failure the next take-back deals with the
    // call before this one.
    m_recordedCalls.pop_back();
    if (lines.isEmpty())
        return;
    try {
        history::CallHistory(historyPath()).removeLast(lines);
    } catch (const AppError &error) {
        throw AppError(QCoreApplication::translate("CallHistory", "点名记录无法改写，撤销的点名仍留在点名记录里。\n%1")
                           .arg(error.text()));
    }
}

} // namespace classes
