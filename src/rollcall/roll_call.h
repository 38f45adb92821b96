#pragma once

#include "core/interval_timer.h"
#include "rollcall/call_order.h"
#include "rollcall/list_entries.h"
#include "rollcall/name_list.h"
#include "rollcall/random_generator.h"
#include "rollcall/saved_round.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Clock;
struct Options;

namespace rollcall {

// What the roll call acts on besides its own state: the options, and what
// the program does around a call and shows of it.
struct RollCallHost
{
    const Options &options;
    Clock &clock; // the flash's ticks
    // A call begins: the countdown stops, the automatic minimise waits and
    // the window comes back.
    std::function<void()> callStarting;
    // A tick of the flash: random names to show, as many as the call shows,
    // one a line.
    std::function<void(const QString &names)> flashShown;
    // The call's name to show (it is read aloud, the automatic minimise is
    // armed); the names of a pick, one a line.
    std::function<void(const QString &name)> nameShown;
    std::function<void()> reportEmptyList;
    // A call or pick found every name of the list absent.
    std::function<void()> reportAllAbsent;
    // The order or the position changed: a new round, a round carried over
    // to a changed list, a call about to show its name (so that what is
    // saved of the round never lags behind what was shown) or a call taken
    // back. May be empty.
    std::function<void()> roundChanged;
    // A call was taken back (undo), its names already back in the round:
    // the names it showed, and those of the call before it in this run to
    // show again, as they were shown (nothing when there was none). May be
    // empty.
    std::function<void(const QString &takenBack, const std::optional<QString> &shownBefore)> callTakenBack;
    // An undo stopped a flash before its call: nothing was called, and the
    // call before it in this run is to show again (nothing when there was
    // none). May be empty.
    std::function<void(const std::optional<QString> &shownBefore)> flashCancelled;
};

// The name list, the order of calling, the position in it and the flash of
// random names before a call.
class RollCall
{
public:
    static constexpr int kFlashTicks = 5;
    static constexpr int kFlashIntervalMs = 200;

    explicit RollCall(RollCallHost host);

    const NameList &names() const { return m_names; }
    // Whether a list has read since the last clear(): names() is that list,
    // perhaps empty, and round() is called from it.
    bool hasList() const { return m_listRead; }
    const CallOrderList &order() const { return m_order; }
    // The next call's place in order().
    int position() const { return m_position; }
    // Counts the orders made in this run: a new value is a new round.
    std::uint64_t roundNumber() const { return m_roundNumber; }

    // Replaces the names with the name-list file's entries. The order and the
    // position are emptied with the old list, so they never point into a
    // list that is gone. A list that does not read leaves no names, and the
    // round as it stood waits for the next list that reads (see round()):
    // a list unreadable for a moment costs no round. The AppError
    // propagates. reorder() or continueRound() makes the order for the new
    // list.
    void load(const QString &path);
    // The same with the names read() gives, where the file was read
    // beforehand (on another thread); read() throws as reading the file does.
    void load(const std::function<NameList()> &read);
    // load(), then a new order from the first name on; with the round kept
    // (Options::keepRound), the round being called goes on in the new list
    // instead (continueRound).
    void reload(const QString &path);
    // A new order of the names, in list order or shuffled as the options
    // say, called from its first name on; a round waiting for its list is
    // dropped.
    void reorder();
    // Goes on with a round drawn earlier, perhaps for another list: the
    // names of that round in calling order, the first `called` of them
    // called. A new round begins when the list has no name left to call.
    // Until a list has read, the round waits for it.
    void continueRound(const NameList &roundNames, int called);
    // Empties the list, the order and the position; no list has read
    // (shutdown, or before another class's list is loaded). The absent names
    // stay.
    void clear();

    // Entries not to call today, in this list and any list loaded later: no
    // call, pick or flash shows them. They keep their turn: left where they
    // stand in the part of the round still to come, they are called once
    // they are no longer absent; a round that has only absent entries left
    // begins anew with those entries first.
    void setAbsent(ListEntries entries);
    // For each entry of names(), whether it is absent.
    std::vector<bool> absentEntries() const;
    // The entries of the list that are not absent.
    qsizetype presentCount() const { return m_presentCount; }

    // The command: shows the next name, after the flash if the options ask
    // for one; nothing while a flash runs.
    void call();
    // The command for several names at once: the next `count` names of the
    // round (at most the list's size), no entry twice. When the round ends
    // part-way, the rest come from the next round, whose names already in
    // the pick come later in it. They are shown one a line.
    void pick(int count);
    bool isFlashing() const { return m_flashTimer.isEnabled(); }
    // One tick of the flash: a random name, and after the last tick the
    // called name.
    void flashTick();
    // Stops a running flash; the ticks it has left stay for the next call's.
    void pauseFlash() { m_flashTimer.setEnabled(false); }
    // Stops a running flash for good: the next call flashes from the start.
    void cancelFlash();

    // The calls and picks undo() can take back, the last first: those of
    // this run since the order last changed other than by a call, back to
    // the start of the round being called (and the call that ended the
    // round before, while no call has been made in the new one).
    int callsToTakeBack() const { return static_cast<int>(m_undo.size()); }
    // Whether undo() has something to do: a running flash or a call.
    bool canUndo() const { return isFlashing() || !m_undo.empty(); }
    // During a flash, stops it for good and nothing else: the call it leads
    // to is the one a mistaken command began, the call before stays.
    // Otherwise takes back the last call or pick: its names go back into the
    // round as not yet called, each at its place in list order, or among the
    // names still to come in a shuffled round. Nothing when there is no call
    // to take back.
    void undo();

    // The round as far as it has been called (continueRound takes it back);
    // while no list has read, the round waiting for one.
    SavedRound round() const;

private:
    // What undo() restores: the position before a call, and the order when
    // the call changed it (it ended the round, and the next was drawn, or
    // it brought a name forward past absent or picked ones).
    struct UndoRecord
    {
        int position = 0;
        std::optional<CallOrderList> order;
        bool endedRound = false; // the next round was drawn
        QString shown; // the call's names, one a line
        std::optional<QString> shownBefore; // the previous call's
    };

    void showNextNames();
    int takeNextName(const std::vector<int> &picked);
    bool isAbsent(int index) const { return !m_absentEntries.empty() && m_absentEntries[std::size_t(index)]; }
    void markAbsentEntries();
    // A new order; the entries still waiting in the round that ends (all of
    // them absent) come first in it, in the order they waited.
    void newRound(const std::vector<int> &waiting = {});
    void roundChanged();

    RollCallHost m_host;
    bool m_listRead = false;
    SavedRound m_waitingRound; // while no list has read
    NameList m_names;
    ListEntries m_absent;
    std::vector<bool> m_absentEntries; // by entry of m_names; empty when none is absent
    qsizetype m_presentCount = 0;
    CallOrderList m_order;
    int m_position = 0;
    std::uint64_t m_roundNumber = 0;
    std::uint64_t m_roundsBegun = 0; // counts newRound(): tells a call that ended its round
    RandomGenerator m_generator;
    IntervalTimer m_flashTimer;
    int m_flashTicksLeft = kFlashTicks;
    int m_pickSize = 1; // names the running command shows
    std::vector<UndoRecord> m_undo; // the last call's at the back
    std::optional<QString> m_lastShown; // the last call's names, until clear()
};

} // namespace rollcall
