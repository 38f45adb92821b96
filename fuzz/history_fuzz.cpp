// The call history reader: any bytes give tallies of names that are not
// empty and hold no line end, each counted at least once and at most as
// often as there are whole lines, with a time text as its latest call.
#include "history/call_tally.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The first 19 bytes, when there are that many, are the period's start.
    const QByteArrayView since = bytes.size() > 19 ? bytes.first(19) : QByteArrayView();
    const QByteArrayView history = bytes.size() > 19 ? bytes.sliced(19) : bytes;
    const QHash<QByteArray, history::NameTally> tallies = history::tallyCalls(history, since);
    qint64 total = 0;
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
        if (it.key().isEmpty() || it.key().contains('\n') || it.value().count < 1 || it.value().lastCall.size() != 19 ||
            (!since.isEmpty() && it.value().lastCall < since.toByteArray()))
            std::abort();
        total += it.value().count;
    }
    if (total > history.count('\n'))
        std::abort();
    QStringList names;
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it)
        names.append(QString::fromUtf8(it.key()));
    names.append(QString::fromUtf8(history));
    for (const history::NameCalls &row : history::callsOfNames(names, tallies)) {
        if (row.count < 0 || (row.count == 0) != row.lastCall.isEmpty())
            std::abort();
    }
    return 0;
}
