#pragma once

#include "rollcall/name_list.h"
#include "rollcall/saved_round.h"
#include "rollcall/shuffled_order.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace rollcall {

class RollCall;

// Keeps the round being called in two files, so that calling goes on after
// the program is closed or killed (the first class's are round.txt and
// round-position.txt in the program folder). The round file holds the round's
// names in calling order and is written when the round begins (or the list
// changes); the position file holds how many of them have been called and
// is the only file rewritten after a call, so a call costs the same for any
// length of list. Both are replaced atomically; the position names its
// round, so a position never applies to another round's names.
class RoundKeeper
{
public:
    RoundKeeper(QString roundFilePath, QString positionFilePath);

    // The saved round; nothing when there is none or its files are damaged
    // (calling then starts a new round, which is all a lost round costs).
    // A round file far larger than bounds::kRoundBytes is not read: throws
    // AppError saying so. A position file too large to be one is passed
    // over as a damaged one is.
    std::optional<SavedRound> read() const;
    // Calling goes on where the saved round stands, in the roll call's list
    // as it is now; a new round begins when none is saved, or when read()
    // refused the file, whose AppError then propagates.
    void resume(RollCall &rollCall) const;
    // Saves the roll call's round: all of it when it is not the round saved
    // last, otherwise how far it has been called. A roll call whose list did
    // not read leaves the saved round for a list that reads.
    // Throws AppError when a file cannot be written.
    void save(const RollCall &rollCall);
    // Saves a round that is not being called, all of it: the round of a
    // class left in this run, or one waiting for its list.
    void save(const SavedRound &round);
    // Removes both files; the next save writes the whole round. Throws
    // AppError when a file stays.
    void forget();

    const QString &roundFilePath() const { return m_roundFilePath; }
    const QString &positionFilePath() const { return m_positionFilePath; }
    // The identifier of the round saved last, empty before the first save.
    const QString &savedRoundId() const { return m_roundId; }

private:
    void writeRound(const NameList &names, const CallOrderList &order, int called);
    void writePosition(int called);

    QString m_roundFilePath;
    QString m_positionFilePath;
    QString m_roundId;
    std::optional<std::uint64_t> m_savedRoundNumber; // the roll call's, of the round saved last
};

} // namespace rollcall
