// Qt's own texts read in Chinese, as the program's do: no English "OK" in a
// message box, no "Undo" or "Copy" in a text box's context menu, no English
// in the colour dialog.
#include <QAbstractButton>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The text as read: without its accelerator ("撤消(&U)") and the shortcut
// after a tab ("\tCtrl+Z").
QString readText(QString text)
{
    text = text.section(u'\t', 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    return text.remove(u'&');
}

// A word in Latin letters other than "HTML", which the Chinese colour
// dialog keeps too.
bool hasEnglishWord(const QString &text)
{
    return readText(text).remove(QStringLiteral("HTML")).contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

} // namespace

TEST(QtTexts, MessageBoxButtonsAreChinese)
{
    const struct
    {
        QMessageBox::StandardButton button;
        const char *text;
    } cases[] = {
        {QMessageBox::Ok, "确定"}, {QMessageBox::Cancel, "取消"}, {QMessageBox::Yes, "是"},
        {QMessageBox::No, "否"},   {QMessageBox::Close, "关闭"},
    };
    for (const auto &c : cases) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Rolvex"), QStringLiteral("文字"), c.button);
        EXPECT_EQ(readText(box.button(c.button)->text()), QString::fromUtf8(c.text));
    }
}

TEST(QtTexts, TheTextBoxMenuIsChinese)
{
    QLineEdit edit(QStringLiteral("张三"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    int items = 0;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++items;
        EXPECT_FALSE(hasEnglishWord(action->text())) << action->text().toStdString();
    }
    EXPECT_GE(items, 6); // undo, redo, cut, copy, paste, delete, select all
}

TEST(QtTexts, TheColourDialogIsChinese)
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(QStringLiteral("颜色"));
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        EXPECT_FALSE(hasEnglishWord(label->text())) << label->text().toStdString();
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        EXPECT_FALSE(hasEnglishWord(button->text())) << button->text().toStdString();
}
