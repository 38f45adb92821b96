#pragma once

#include "roster/name_column.h"
#include "roster/sheet.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace platform {
class Messages;
}
namespace roster {
class RosterReading;
}

// Asks which file to import, from the given window; empty when the teacher
// cancels. The name-list editor holds one so that tests can answer in its
// place.
using ChooseOpenPath = std::function<QString(QWidget *parent)>;

// The system's open dialog for a spreadsheet or CSV file.
QString askRosterPath(QWidget *parent);

// "导入名单": first the file being read, on a thread of its own, with the
// rows read so far and 取消 (a file refused closes it: refusal() says why);
// then a workbook's sheets and first rows, the sheet and the column of
// names chosen (the column headed as names offered first, or every block's
// of a roster printed in blocks side by side; a click in the rows shown
// chooses a column too), the row of headings (it and the rows above left
// out), and how many names that gives, with the duplicates among them. A
// text table whose encoding its bytes leave open is offered in each
// encoding that reads it, the rows shown in the one chosen. "导入" and
// "导入为新班级…" close it with their choice once the names are taken; a
// name too long is told in the error box and keeps it open.
class RosterImportDialog : public QDialog
{
    Q_OBJECT

public:
    enum Choice
    {
        IntoList = QDialog::Accepted,
        AsNewClass,
    };

    // The rows shown of the chosen sheet below its headings.
    static constexpr qsizetype kPreviewRows = 8;
    // The rows offered as the row of headings.
    static constexpr qsizetype kHeaderChoiceRows = 50;

    // Starts reading the file at path.
    RosterImportDialog(QWidget &parent, const QString &path, platform::Messages &messages);
    ~RosterImportDialog() override;

    // Why the file read is not imported, once the dialog closed for it;
    // empty otherwise.
    const QString &refusal() const { return m_refusal; }

    // The names taken when the dialog closed with a choice.
    const QStringList &names() const { return m_names; }
    // The new class's name first offered: the sheet's.
    QString sheetName() const;

private:
    void showProgress();
    void showWorkbook();
    void showSheet();
    void showColumns();
    void showPreview();
    void showNames();
    void choose(Choice choice);
    int sheetIndex() const;
    const roster::Sheet &sheet() const;
    QList<qsizetype> columns() const;
    qsizetype headerRow() const;

    QComboBox *m_sheetBox = nullptr;
    QComboBox *m_encodingBox = nullptr;
    QComboBox *m_columnBox = nullptr;
    QComboBox *m_headerBox = nullptr;
    QTableWidget *m_preview = nullptr;
    QLabel *m_summary = nullptr;
    QFormLayout *m_form = nullptr;
    QProgressBar *m_readingBar = nullptr;
    QLabel *m_readingLabel = nullptr;
    QTimer *m_progressTimer = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_newClassButton = nullptr;
    QString m_fileName;
    std::unique_ptr<roster::RosterReading> m_reading; // until it has finished
    roster::Workbook m_workbook;
    QList<roster::NameColumn> m_nameColumns; // each sheet's (or reading's)
    // The workbook holds one text table in each encoding that reads it.
    bool m_readings = false;
    roster::NameColumn m_found;
    platform::Messages &m_messages;
    QStringList m_names;
    QString m_refusal;
};
