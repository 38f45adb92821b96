#pragma once

#include "roster/name_column.h"
#include "roster/sheet.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace platform {
class Messages;
}

// Asks which file to import, from the given window; empty when the teacher
// cancels. The name-list editor holds one so that tests can answer in its
// place.
using ChooseOpenPath = std::function<QString(QWidget *parent)>;

// The system's open dialog for a spreadsheet or CSV file.
QString askRosterPath(QWidget *parent);

// "导入名单": a workbook's sheets and first rows, the sheet and the column of
// names chosen (the column headed 姓名, 名字 or Name offered first, its header
// row left out; a click in the rows shown chooses a column too), and how many names that gives, with the duplicates
// among them. "导入" and "导入为新班级…" close it with their choice once the column's names are taken; a name too long
// is told in the error box and keeps it open.
class RosterImportDialog : public QDialog
{
    Q_OBJECT

public:
    enum Choice
    {
        IntoList = QDialog::Accepted,
        AsNewClass,
    };

    // The rows shown of the chosen sheet.
    static constexpr qsizetype kPreviewRows = 8;

    RosterImportDialog(QWidget &parent, const QString &fileName, roster::Workbook workbook,
                       platform::Messages &messages);

    // The names taken when the dialog closed with a choice.
    const QStringList &names() const { return m_names; }
    // The new class's name first offered: the sheet's.
    QString sheetName() const;

private:
    void showSheet();
    void showNames();
    void choose(Choice choice);
    const roster::Sheet &sheet() const;
    qsizetype column() const;
    qsizetype headerRow() const;

    QComboBox *m_sheetBox = nullptr;
    QComboBox *m_columnBox = nullptr;
    QCheckBox *m_headerBox = nullptr;
    QTableWidget *m_preview = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_importButton = nullptr;
    QPushButton *m_newClassButton = nullptr;
    QString m_fileName;
    roster::Workbook m_workbook;
    roster::NameColumn m_found;
    platform::Messages &m_messages;
    QStringList m_names;
};
