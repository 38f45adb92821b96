#include "roster/roster_reading.h"

#include "core/app_error.h"
#include "roster/reading_scope.h"
#include "roster/roster_file.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

namespace roster {

namespace {

// A thread that runs one piece of work (QThread::create needs a feature the
// Windows build of Qt leaves out).
class WorkThread : public QThread
{
public:
    explicit WorkThread(std::function<void()> work)
        : m_work(std::move(work))
    {
    }

protected:
    void run() override { m_work(); }

private:
    std::function<void()> m_work;
};

} // namespace

NameColumn findNameColumnInSample(const Sheet &sheet)
{
    Sheet sample{sheet.name, {}};
    const qsizetype rows = std::min(sheet.rows.size(), kNameSampleRows);
    sample.rows.reserve(rows);
    for (qsizetype r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(sheet.rows[r].size());
        for (const QString &cell : sheet.rows[r])
            row.append(cell.size() > kMaxNameLength + 1 ? cell.left(kMaxNameLength + 1) : cell);
        sample.rows.append(std::move(row));
    }
    NameColumn found = findNameColumn(sample);
    for (const QStringList &row : sheet.rows)
        found.columnCount = std::max(found.columnCount, row.size());
    return found;
}

// What the reading thread hands over; written there before it finishes,
// read here after its finished() has come.
struct RosterReading::Shared
{
    ReadingProgress progress;
    ReadRoster read;
    QString refusal;
};

RosterReading::RosterReading(const QString &path, QObject *parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    auto *thread = new WorkThread([shared = m_shared, path] {
        try {
            shared->read.workbook = readRosterFile(path, &shared->progress);
            for (const Sheet &sheet : std::as_const(shared->read.workbook)) {
                if (shared->progress.cancelled)
                    return;
                shared->read.nameColumns.append(findNameColumnInSample(sheet));
            }
        } catch (const ReadingCancelled &) {
        } catch (const AppError &error) {
            shared->refusal = error.text();
        } catch (const std::exception &error) {
            shared->refusal = QString::fromLocal8Bit(error.what());
        }
    });
    connect(thread, &QThread::finished, this, [this] {
        m_refusal = m_shared->refusal;
        emit finished();
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

RosterReading::~RosterReading()
{
    m_shared->progress.cancelled = true;
}

qsizetype RosterReading::rowsRead() const
{
    return m_shared->progress.rowsRead.load(std::memory_order_relaxed);
}

ReadRoster RosterReading::take()
{
    return std::move(m_shared->read);
}

} // namespace roster
