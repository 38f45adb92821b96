/*
 * Moves the rounds of the classes in and out of the single roll call. leaveFor() makes another
 * class current and puts the round left into m_leftRounds; enterCurrentClass() must follow it,
 * since until then m_loadedClass and m_keeper still stand for the class left. On entering, a round
 * waiting in memory goes before one in the files, and a new round begins when neither applies.
 */
#include "classes/class_rounds.h"

#include "classes/class_list.h"
#include "core/app_error.h"
#include "core/options.h"
#include "rollcall/roll_call.h"

#include <QFileInfo>

#include <exception>

namespace classes {

ClassRounds::ClassRounds(ClassList &classes, rollcall::RollCall &rollCall, const Options &options)
    : m_classes(classes)
    , m_rollCall(rollCall)
    , m_options(options)
    , m_loadedClass(classes.current())
    , m_keeper(keeperOf(m_loadedClass))
{
}

rollcall::RoundKeeper ClassRounds::keeperOf(const QString &name) const
{
    const ClassFiles files = m_classes.files(name);
    return rollcall::RoundKeeper(files.round, files.roundPosition);
}

void ClassRounds::enterCurrentClass(const std::function<rollcall::NameList()> &readList)
{
    m_loadedClass = m_classes.current();
    m_keeper = keeperOf(m_loadedClass);
    const QString list = m_classes.files(m_loadedClass).list;
    // The list and round of the class left must be gone even if the new list turns out missing or
    // unreadable.
    m_rollCall.clear();
    std::exception_ptr unread;
    try {
        if (readList)
            m_rollCall.load(readList);
        else if (QFileInfo::exists(list))
            m_rollCall.load(list);
    } catch (const AppError &) {
        // Held back, not thrown on, so that the round below is still handed over; the last lines
        // rethrow it.
        unread = std::current_exception();
    }
    // Handed over whether or not the list read: a list that did not read
    // keeps the round waiting, and nothing is saved over it.
    if (const auto left = m_leftRounds.find(m_loadedClass); left != m_leftRounds.end()) {
        // Moved out first, because erase() destroys the element that `left` points to.
        const rollcall::SavedRound round = std::move(left->second);
        m_leftRounds.erase(left);
        m_rollCall.continueRound(round.names, round.called);
    } else if (m_options.keepRound) {
        m_keeper.resume(m_rollCall);
    } else {
        m_rollCall.reorder();
    }
    if (unread)
        std::rethrow_exception(unread);
}

bool ClassRounds::leaveFor(const QString &name)
{
    if (name == m_loadedClass && m_classes.names().contains(name))
        return false;
    m_rollCall.cancelFlash();
    // Done before any round is stored: if set.ini refuses, m_leftRounds and the loaded class are
    // unchanged.
    m_classes.setCurrent(name);
    // A class just deleted is no longer among the names, so its round is dropped here instead of
    // waiting for a return.
    if (m_classes.names().contains(m_loadedClass)) {
        rollcall::SavedRound round = m_rollCall.round();
        if (!round.names.isEmpty())
            m_leftRounds[m_loadedClass] = std::move(round);
    }
    std::erase_if(m_leftRounds, [this](const auto &left) { return !m_classes.names().contains(left.first); });
    return true;
}

void ClassRounds::currentRenamed()
{
    // Were the old name kept, leaveFor() would take the renamed class for a deleted one and lose
    // its round.
    m_loadedClass = m_classes.current();
    m_keeper = keeperOf(m_loadedClass);
}

void ClassRounds::saveCurrent()
{
    if (m_options.keepRound)
        m_keeper.save(m_rollCall);
}

void ClassRounds::saveAll()
{
    // A round still waiting for a readable list is saved as it waits; an empty one is not written
    // over the files.
    if (m_rollCall.hasList())
        m_keeper.save(m_rollCall);
    else if (const rollcall::SavedRound waiting = m_rollCall.round(); !waiting.names.isEmpty())
        m_keeper.save(waiting);
    for (const auto &[name, round] : m_leftRounds)
        keeperOf(name).save(round);
}

void ClassRounds::forgetSaved()
{
    m_keeper.forget();
    for (const QString &name : m_classes.names())
        keeperOf(name).forget();
}

void ClassRounds::beginNewRounds()
{
    m_leftRounds.clear();
    // Saved at once with the round kept, when the list has names.
    m_rollCall.reorder();
    // The loaded class is passed over because its files may already hold the new round.
    for (const QString &name : m_classes.names())
        if (name != m_loadedClass)
            keeperOf(name).forget();
    // Without a list the new round is not saved: the old one must not come
    // back from its files.
    if (!m_rollCall.hasList())
        m_keeper.forget();
}

} // namespace classes
