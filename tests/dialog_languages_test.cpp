// Every dialog in both languages: no text of the other language on any of
// its controls, in its title, tooltips or accessible names. The names on
// the list, voices and fonts are the teacher's and the system's, not the
// program's, and are left out; the language field names each language in
// its own words.
#include "dialogs/name_list_editor.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/modal_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The texts of a dialog a user sees or hears, each with where it shows.
QStringList textsOf(const QWidget &dialog)
{
    QStringList texts;
    const auto add = [&texts](const QWidget &widget, const QString &what, const QString &text) {
        if (!text.isEmpty())
            texts.append(
                QStringLiteral("%1 %2 %3: %4")
                    .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(), what, text));
    };
    QList<const QWidget *> widgets{&dialog};
    for (const QWidget *child : dialog.findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *w : std::as_const(widgets)) {
        add(*w, QStringLiteral("title"), w->isWindow() ? w->windowTitle() : QString());
        add(*w, QStringLiteral("tooltip"), w->toolTip());
        add(*w, QStringLiteral("accessible name"), w->accessibleName());
        add(*w, QStringLiteral("accessible description"), w->accessibleDescription());
        if (const auto *label = qobject_cast<const QLabel *>(w))
            add(*w, QStringLiteral("text"), label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            add(*w, QStringLiteral("text"), button->text());
        if (const auto *group = qobject_cast<const QGroupBox *>(w))
            add(*w, QStringLiteral("title"), group->title());
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            add(*w, QStringLiteral("placeholder"), edit->placeholderText());
        // Items the program words; the voices' and the fonts' are names.
        if (const auto *box = qobject_cast<const QComboBox *>(w); box && box->objectName() != u"voice") {
            for (int i = 0; i < box->count(); ++i)
                add(*w, QStringLiteral("item"), box->itemText(i));
        }
        if (const auto *list = qobject_cast<const QListWidget *>(w); list && list->objectName() == u"styleList") {
            for (int i = 0; i < list->count(); ++i)
                add(*w, QStringLiteral("item"), list->item(i)->text());
        }
        if (const auto *table = qobject_cast<const QTableWidget *>(w); table && table->objectName() == u"table") {
            for (int i = 0; i < table->columnCount(); ++i)
                add(*w, QStringLiteral("header"), table->horizontalHeaderItem(i)->text());
        }
    }
    return texts;
}

// What may show in either language: the program's and the languages' own
// names, key names and file types, and the first class's name, which
// set.ini keeps as it was first given.
QString withoutNames(QString text)
{
    static const QRegularExpression names(
        QStringLiteral("Rolvex|English|中文|Ctrl|Shift|Alt|Backspace|Delete|Enter|Excel|LibreOffice|CSV|UTF-8|Unicode|"
                       "xlsx|ods|csv|txt|\\bF\\d+\\b|默认班级"));
    return text.remove(names);
}

bool hasChinese(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return withoutNames(text.section(u':', 1)).contains(han);
}

bool hasEnglish(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return withoutNames(text.section(u':', 1)).contains(word);
}

struct LanguageCase
{
    const char *setting;
    const char *names; // the class list, in the language's own script
    const char *tableFile; // one to import it from, named in that script too
    bool (*otherLanguage)(const QString &);
};

class DialogLanguagesTest : public MainWindowTest, public ::testing::WithParamInterface<LanguageCase>
{
protected:
    // Checks the dialog that runs modally now, by name.
    void checkActiveDialog(const char *which)
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << which;
        ++checked;
        for (const QString &text : textsOf(*dialog))
            EXPECT_FALSE(GetParam().otherLanguage(text)) << which << ": " << text.toStdString();
    }
    // Opens the dialog of a menu command and checks it; inside, when given,
    // opens the dialogs it opens.
    void checkCommand(const char *command, const std::function<void(QDialog &)> &inside = {})
    {
        EXPECT_TRUE(whileDialogOpen(*Drive::action(*window, command), [&] {
            checkActiveDialog(command);
            if (inside)
                inside(*qobject_cast<QDialog *>(QApplication::activeModalWidget()));
        })) << command;
    }
    int checked = 0;
};

} // namespace

TEST_P(DialogLanguagesTest, EveryDialogSpeaksOnlyTheLanguageInForce)
{
    const LanguageCase &c = GetParam();
    dir.write("set.ini", QByteArray("[set]\nlanguage=") + c.setting + "\nsavehistory=1\n");
    dir.write("data.bak", c.names);
    start();
    call(2); // something in the history

    checkCommand("pick");
    checkCommand("absences");
    checkCommand("history");
    checkCommand("options", [&](QDialog &options) {
        EXPECT_TRUE(whileModalOpen([&] { findWidget<QPushButton>(options, "font").click(); },
                                   [&] { checkActiveDialog("font"); }));
    });
    dir.write(c.tableFile, c.names);
    const QString table = dir.path() + u'/' + QString::fromUtf8(c.tableFile);
    checkCommand("nameList", [&](QDialog &editor) {
        static_cast<NameListEditor &>(editor).chooseImportPath = [table](QWidget *) { return table; };
        EXPECT_TRUE(whileModalOpen([&] { findWidget<QPushButton>(editor, "importRoster").click(); },
                                   [&] { checkActiveDialog("import"); }));
    });
    EXPECT_EQ(checked, 7);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogLanguagesTest,
                         ::testing::Values(LanguageCase{"zh", "张三\n李四\n王五\n", "二班.csv", hasEnglish},
                                           LanguageCase{"en", "Ann\nBob\nCai\n", "class.csv", hasChinese}),
                         [](const ::testing::TestParamInfo<LanguageCase> &info) {
                             return std::string(info.param.setting);
                         });
