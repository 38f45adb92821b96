#pragma once

#include "roster/name_column.h"
#include "roster/sheet.h"

#include <QObject>
#include <QString>

#include <memory>

namespace roster {

// The rows of a sheet that the choice of its column of names looks at.
inline constexpr qsizetype kNameSampleRows = 1000;

// Where a sheet's names are, chosen from its first kNameSampleRows rows
// with their cells cut just past kMaxNameLength (longer is no name), so that
// the choice costs as little for a sheet of 200,000 rows of long text as for
// a class of thirty; the columns counted are the whole sheet's.
NameColumn findNameColumnInSample(const Sheet &sheet);

// A class list read for the import: its sheets, and where each one's names
// are.
struct ReadRoster
{
    Workbook workbook;
    QList<NameColumn> nameColumns; // one for each sheet
};

// A class list read from its file on a thread of its own, and its sheets'
// columns of names chosen there, so that the window goes on answering the
// teacher (and the hotkeys) however long a file takes. finished() comes on
// the thread that made it. Destroying it cancels a reading still under way:
// the thread ends on its own soon after, and what it read is dropped.
class RosterReading : public QObject
{
    Q_OBJECT

public:
    explicit RosterReading(const QString &path, QObject *parent = nullptr);
    ~RosterReading() override;

    // The rows read so far, as progress to show.
    qsizetype rowsRead() const;
    // Once finished: why the file is not imported (importRefusal's text),
    // empty when it was read.
    const QString &refusal() const { return m_refusal; }
    // Once finished without a refusal: what was read.
    ReadRoster take();

signals:
    void finished();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    QString m_refusal;
};

} // namespace roster
