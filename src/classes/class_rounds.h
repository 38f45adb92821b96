#pragma once

#include "rollcall/name_list.h"
#include "rollcall/round_keeper.h"
#include "rollcall/saved_round.h"

#include <QString>

#include <functional>
#include <map>

struct Options;
namespace rollcall {
class RollCall;
}

namespace classes {

class ClassList;

// The round of every class. The current class's round is the roll call's;
// the round of each class left in this run waits here for the class's
// return. With the round kept (Options::keepRound) each class's round is
// also in its two round files, so that it goes on after a restart or a
// crash. The class session owns it.
class ClassRounds
{
public:
    ClassRounds(ClassList &classes, rollcall::RollCall &rollCall, const Options &options);

    // The class whose list the roll call holds.
    const QString &loadedClass() const { return m_loadedClass; }

    // Calls from the current class: its list into the roll call, and its
    // round where it was left, in this run or (with the round kept) as
    // saved; a new round when there is none. A list not made yet is no
    // error. Throws AppError when the list does not read: its round then
    // waits for a list that reads, in memory and in its files. readList,
    // where given, gives the list read beforehand.
    void enterCurrentClass(const std::function<rollcall::NameList()> &readList = {});
    // Makes the named class current and keeps the round of the class left
    // for its return; enterCurrentClass() then calls from the new one.
    // False when it is the class called from already. Throws AppError when
    // set.ini refuses.
    bool leaveFor(const QString &name);
    // The current class's files have moved with its name.
    void currentRenamed();

    // With the round kept, saves what changed in the roll call's round;
    // nothing otherwise. Throws AppError when a file is refused.
    void saveCurrent();
    // The round is kept from now on: every class's round as it stands goes
    // to its files. Throws AppError.
    void saveAll();
    // The round is no longer kept: every class's round files go; the rounds
    // of this run go on. Throws AppError when a file stays.
    void forgetSaved();
    // The order of calling changed (顺序点名): every class begins a new
    // round from its beginning, in memory and in its files; the current
    // class at once. Throws AppError when a file stays.
    void beginNewRounds();

private:
    rollcall::RoundKeeper keeperOf(const QString &name) const;

    ClassList &m_classes;
    rollcall::RollCall &m_rollCall;
    const Options &m_options;
    QString m_loadedClass;
    std::map<QString, rollcall::SavedRound> m_leftRounds;
    rollcall::RoundKeeper m_keeper; // the loaded class's files
};

} // namespace classes
