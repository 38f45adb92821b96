// The dialogs lay out their texts unclipped: every label, box and button has
// at least the room its text needs and lies inside its dialog. The test runs
// again with the display scaled to 200% (see CMakeLists.txt).
#include "dialogs/absence_dialog.h"
#include "dialogs/font_dialog.h"
#include "dialogs/history_dialog.h"
#include "dialogs/name_list_editor.h"
#include "dialogs/options_dialog.h"
#include "dialogs/roster_import_dialog.h"
#include "support/main_window_fixture.h"
#include "support/roster_files.h"
#include "support/roster_import.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// A failed assertion here leaves only this function, so the test goes on to the next dialog. Sizes
// are read after the dialog is exposed, when its layout has been applied.
void expectTextsUnclipped(QDialog &dialog)
{
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect inside = dialog.rect();
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        const bool hasText = qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget) ||
                             qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget);
        // Widgets hidden within the dialog are skipped, as they may never have been laid out.
        if (!hasText || !widget->isVisibleTo(&dialog))
            continue;
        const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
        // The hint follows from the widget's font and style, so the check holds at any display
        // scale without fixed pixel sizes.
        const QSize needed = widget->minimumSizeHint();
        EXPECT_GE(widget->width(), needed.width()) << name.toStdString() << " is too narrow for its text";
        EXPECT_GE(widget->height(), needed.height()) << name.toStdString() << " is too low for its text";
        // A widget's own position is relative to its parent, which may be a group box, so it is
        // mapped to the dialog first. In a dialog 400 wide, a button 60 wide at 350 would end at
        // 409 and fail.
        const QRect placed(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(inside.contains(placed)) << name.toStdString() << " reaches outside the dialog";
    }
}

using DialogLayout = MainWindowTest;

// Each dialog lives in its own block, so it is gone before the next one opens, and the trace there
// names it in failures.
TEST_F(DialogLayout, TextsAreUnclippedInEveryDialog)
{
    MainWindow &w = start("", "张三\r\n李四\r\n");
    SCOPED_TRACE("scale " + std::to_string(w.devicePixelRatio()));
    {
        SCOPED_TRACE("其它设置");
        auto dialogOwned = std::make_unique<OptionsDialog>(w.optionsDialogContext());
        OptionsDialog &dialog = *dialogOwned;
        expectTextsUnclipped(dialog);
    }
    {
        SCOPED_TRACE("字体设置");
        FontDialog dialog(*recorded.services.messages, &w);
        expectTextsUnclipped(dialog);
    }
    {
        SCOPED_TRACE("名单设置");
        NameListEditor dialog(w.nameListEditorContext());
        expectTextsUnclipped(dialog);
    }
    {
        SCOPED_TRACE("点名记录");
        HistoryDialog dialog(w.historyDialogContext());
        expectTextsUnclipped(dialog);
    }
    {
        SCOPED_TRACE("今日缺席");
        AbsenceDialog dialog({"张三", "李四"}, {false, true}, &w);
        expectTextsUnclipped(dialog);
    }
    {
        SCOPED_TRACE("导入名单");
        dir.write("class.xlsx", rosterFile("class.xlsx"));
        RosterImportDialog dialog(w, dir.file("class.xlsx"), *recorded.services.messages);
        // The dialog is measured only once the file is read, so that what it shows of the file is
        // in place.
        ASSERT_TRUE(waitUntilRead(dialog));
        expectTextsUnclipped(dialog);
    }
}

} // namespace
