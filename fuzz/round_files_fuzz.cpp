// The round files: any bytes in round.txt and round-position.txt read as no
// round or as a round whose called count fits it, and a round saved from
// any list the program reads comes back as it was saved.
#include "rollcall/round_keeper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

void write(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The first byte splits the rest between the two files.
    const qsizetype split =
        bytes.isEmpty() ? 0 : std::min<qsizetype>(static_cast<std::uint8_t>(bytes[0]), bytes.size() - 1);
    const QByteArrayView rest = bytes.isEmpty() ? bytes : bytes.sliced(1);
    const QTemporaryDir directory;
    rollcall::RoundKeeper keeper(QDir(directory.path()).filePath(QStringLiteral("round.txt")),
                                 QDir(directory.path()).filePath(QStringLiteral("round-position.txt")));
    write(keeper.positionFilePath(), rest.first(split));
    write(keeper.roundFilePath(), rest.sliced(split));
    if (const std::optional<rollcall::SavedRound> round = keeper.read()) {
        if (round->called < 0 || round->called > round->names.size())
            std::abort();
    }

    // The same bytes as a name list, saved as a round and read back.
    const rollcall::SavedRound saved{rollcall::NameList::fromBytes(rest),
                                     static_cast<int>(split % (rest.count('\n') + 2))};
    if (saved.called > saved.names.size())
        return 0;
    keeper.save(saved);
    const std::optional<rollcall::SavedRound> back = keeper.read();
    if (!back || back->called != saved.called || back->names.toStringList() != saved.names.toStringList())
        std::abort();
    return 0;
}
