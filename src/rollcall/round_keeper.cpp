#include "rollcall/round_keeper.h"

#include "core/app_error.h"
#include "core/atomic_write.h"
#include "core/file_bounds.h"
#include "core/system_text.h"
#include "rollcall/roll_call.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <numeric>

namespace rollcall {

namespace {

// The round file begins with "Rolvex round <id> <called> <count>" on a line of
// its own; the position file is "<id> <called>".
constexpr QByteArrayView kRoundMagic = "Rolvex round";

std::optional<int> parseCount(const QByteArray &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

// Empty when missing, unreadable or larger than maxBytes.
QByteArray readFile(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    return !bounds::sizeAbove(path, maxBytes) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void removeFile(const QString &path)
{
    if (QFile::exists(path) && !QFile::remove(path))
        throw AppError(
            QCoreApplication::translate("FileErrors", "Unable to remove %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace

RoundKeeper::RoundKeeper(QString roundFilePath, QString positionFilePath)
    : m_roundFilePath(std::move(roundFilePath))
    , m_positionFilePath(std::move(positionFilePath))
{
}

std::optional<SavedRound> RoundKeeper::read() const
{
    if (const auto size = bounds::sizeAbove(roundFilePath(), bounds::kRoundBytes))
        throw AppError(bounds::tooLargeText(
            QCoreApplication::translate("FileBounds",
                                        "保存的这一轮太大，不像是 Rolvex 写的，没有读取：点名从新的一轮开始，"
                                        "这个文件已换成新的一轮。"),
            roundFilePath(), *size, bounds::kRoundBytes));
    const QByteArray bytes = readFile(roundFilePath(), bounds::kRoundBytes);
    const qsizetype headerEnd = bytes.indexOf('\n');
    if (headerEnd < 0)
        return std::nullopt;
    const QList<QByteArray> header = bytes.left(headerEnd).split(' ');
    if (header.size() != 5 || header[0] + ' ' + header[1] != kRoundMagic)
        return std::nullopt;
    const QByteArray &id = header[2];
    const std::optional<int> called = parseCount(header[3]);
    const std::optional<int> count = parseCount(header[4]);
    if (id.isEmpty() || !called || !count)
        return std::nullopt;

    // Written as UTF-8 and read as such: the round's first name is a name like
    // the others, byte-order mark and all.
    SavedRound round{NameList::fromText(decodeUtf8Text(QByteArrayView(bytes).sliced(headerEnd + 1))), *called};
    if (round.names.size() != *count || round.called > *count)
        return std::nullopt;
    // The position file is newer than the round's own count when it names
    // this round; one that names another round (a crash between the two
    // writes) or makes no sense is passed over.
    const QList<QByteArray> position = readFile(positionFilePath(), bounds::kRoundPositionBytes).trimmed().split(' ');
    if (position.size() == 2 && position[0] == id) {
        const std::optional<int> positionCalled = parseCount(position[1]);
        if (positionCalled && *positionCalled <= *count)
            round.called = *positionCalled;
    }
    return round;
}

void RoundKeeper::resume(RollCall &rollCall) const
{
    std::optional<SavedRound> saved;
    try {
        saved = read();
    } catch (const AppError &) {
        rollCall.reorder(); // the calls go on; the refusal is told
        throw;
    }
    if (saved)
        rollCall.continueRound(saved->names, saved->called);
    else
        rollCall.reorder();
}

void RoundKeeper::save(const RollCall &rollCall)
{
    if (!rollCall.hasList())
        return;
    if (m_savedRoundNumber == rollCall.roundNumber()) {
        writePosition(rollCall.position());
        return;
    }
    writeRound(rollCall.names(), rollCall.order(), rollCall.position());
    m_savedRoundNumber = rollCall.roundNumber();
}

void RoundKeeper::save(const SavedRound &round)
{
    CallOrderList order(static_cast<std::size_t>(round.names.size()));
    std::iota(order.begin(), order.end(), 0);
    writeRound(round.names, order, round.called);
    m_savedRoundNumber.reset();
}

void RoundKeeper::writeRound(const NameList &names, const CallOrderList &order, int called)
{
    const QString id = QString::number(QRandomGenerator::global()->generate64(), 16);
    QByteArray bytes = kRoundMagic.toByteArray() + ' ' + id.toLatin1() + ' ' + QByteArray::number(called) + ' ' +
                       QByteArray::number(static_cast<qsizetype>(order.size())) + '\n';
    for (const int index : order) {
        bytes += names.view(index).toUtf8();
        bytes += '\n';
    }
    writeFileAtomically(roundFilePath(), bytes);
    m_roundId = id;
    writePosition(called);
}

void RoundKeeper::writePosition(int called)
{
    writeFileAtomically(positionFilePath(), m_roundId.toLatin1() + ' ' + QByteArray::number(called) + '\n');
}

void RoundKeeper::forget()
{
    m_savedRoundNumber.reset();
    m_roundId.clear();
    removeFile(positionFilePath());
    removeFile(roundFilePath());
}

} // namespace rollcall
