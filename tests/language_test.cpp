// The interface's language: the system's or the teacher's choice, and the
// main window's texts in it.
#include "core/language.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/modal_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(Language, TheSystemsLanguageIsChineseForChineseAndWhereNoneIsNamed)
{
    const struct
    {
        QStringList uiLanguages;
        Language expected;
    } cases[] = {
        {{"zh-CN", "zh-Hans-CN", "zh"}, Language::Chinese},
        {{"zh-TW", "zh-Hant-TW"}, Language::Chinese},
        {{"C"}, Language::Chinese},
        {{"POSIX"}, Language::Chinese},
        {{}, Language::Chinese},
        {{""}, Language::Chinese},
        {{"en-US", "en-Latn-US", "en"}, Language::English},
        {{"de-DE"}, Language::English},
        {{"ja_JP.UTF-8"}, Language::English},
        {{"zh_CN.UTF-8"}, Language::Chinese},
        {{"C", "en-GB"}, Language::English}, // the first language named counts
        {{"en-GB", "zh-CN"}, Language::English},
        {{"zh-CN", "en"}, Language::Chinese},
    };
    for (const auto &c : cases)
        EXPECT_EQ(systemLanguage(c.uiLanguages), c.expected) << c.uiLanguages.join(',').toStdString();
}

TEST(Language, TheChoiceAsStoredAndInForce)
{
    const struct
    {
        const char *stored;
        LanguageChoice choice;
        Language underEnglishSystem;
        Language underChineseSystem;
    } cases[] = {
        {"system", LanguageChoice::System, Language::English, Language::Chinese},
        {"zh", LanguageChoice::Chinese, Language::Chinese, Language::Chinese},
        {"en", LanguageChoice::English, Language::English, Language::English},
        {" EN ", LanguageChoice::English, Language::English, Language::English},
        // Anything else follows the system: a teacher never gets a language nobody chose.
        {"", LanguageChoice::System, Language::English, Language::Chinese},
        {"fr", LanguageChoice::System, Language::English, Language::Chinese},
        {"中文", LanguageChoice::System, Language::English, Language::Chinese},
    };
    for (const auto &c : cases) {
        const LanguageChoice choice = languageChoiceFromText(QString::fromUtf8(c.stored));
        EXPECT_EQ(choice, c.choice) << c.stored;
        EXPECT_EQ(languageFor(choice, {"en-US"}), c.underEnglishSystem) << c.stored;
        EXPECT_EQ(languageFor(choice, {"zh-CN"}), c.underChineseSystem) << c.stored;
        if (c.choice != LanguageChoice::System || QByteArray(c.stored) == "system") {
            EXPECT_EQ(languageChoiceText(choice), QString::fromUtf8(c.stored).trimmed().toLower()) << c.stored;
        }
    }
}

namespace {

QStringList menuTexts(const MainWindow &w)
{
    QStringList texts;
    for (const QAction *action : Drive::menu(w)->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    return texts;
}

} // namespace

using LanguageWindowTest = MainWindowTest;

TEST_F(LanguageWindowTest, EnglishChosenTheMenuAndMessagesAreEnglish)
{
    MainWindow &w = start("[set]\nlanguage=en\n", "");
    EXPECT_EQ(menuTexts(w), (QStringList{"Call a name", "Pick several…", "Take back the call", "Countdown", "Name list",
                                         "Class", "Absent today…", "Call history", "Options", "Minimize", "Borderless",
                                         "Transparent window", "About", "Quit"}));
    EXPECT_EQ(Drive::menu(w)->accessibleName(), "Context menu");
    Drive::action(w, "call")->trigger();
    ASSERT_FALSE(recorded.messages->plain.isEmpty());
    EXPECT_TRUE(recorded.messages->plain.constLast().startsWith("The list is empty"))
        << recorded.messages->plain.constLast().toStdString();
    // Qt's own texts are in its own English.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Rolvex"), QStringLiteral("text"), QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), "Cancel");
}

TEST_F(LanguageWindowTest, ChineseChosenOrStoredNothingTheMenuIsChinese)
{
    for (const QByteArray &setIni : {QByteArray("[set]\nlanguage=zh\n"), QByteArray("[set]\n")}) {
        MainWindow &w = start(setIni, "甲\n");
        EXPECT_EQ(menuTexts(w).first(), "点名") << setIni.toStdString();
        EXPECT_EQ(menuTexts(w).last(), "退出软件") << setIni.toStdString();
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Rolvex"), QStringLiteral("文字"), QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "取消");
        window.reset();
    }
}

namespace {

// Chooses a language in 其它设置 and confirms it; the dialog's title and its
// language field's label as they read when it opened.
QStringList chooseLanguage(MainWindow &w, const QString &language)
{
    QStringList seen;
    EXPECT_TRUE(whileDialogOpen(*Drive::action(w, "options"), [&] {
        auto &d = *qobject_cast<QDialog *>(QApplication::activeModalWidget());
        seen = QStringList{d.windowTitle(), findWidget<QLabel>(d, "languageLabel").text()};
        auto &box = findWidget<QComboBox>(d, "language");
        box.setCurrentIndex(box.findText(language));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.speaker().voices().isListing(); }, 10000));
        findWidget<QPushButton>(d, "ok").click();
        EXPECT_FALSE(d.isVisible());
    }));
    return seen;
}

} // namespace

// The teacher's choice holds at once, for the open window's menu and the
// next dialog, is kept in set.ini, and back to following the system leaves
// the key saying so.
TEST_F(LanguageWindowTest, SwitchingInOptionsChangesTheMenuAndTheNextDialogAtOnce)
{
    MainWindow &w = start("[set]\n", "甲\n乙\n");
    EXPECT_EQ(chooseLanguage(w, "English"), (QStringList{"其它设置", "界面语言："}));
    EXPECT_EQ(Drive::action(w, "call")->text(), "Call a name");
    EXPECT_EQ(Drive::menu(w)->findChild<QMenu *>("classes")->title(), "Class");
    EXPECT_TRUE(dir.read("set.ini").contains("language=en")) << dir.read("set.ini").toStdString();

    EXPECT_EQ(chooseLanguage(w, "中文"), (QStringList{"Options", "Language:"}));
    EXPECT_EQ(Drive::action(w, "call")->text(), "点名");
    EXPECT_TRUE(dir.read("set.ini").contains("language=zh"));

    EXPECT_EQ(chooseLanguage(w, "跟随系统"), (QStringList{"其它设置", "界面语言："}));
    EXPECT_EQ(Drive::action(w, "call")->text(), "点名"); // the tests' system is Chinese
    EXPECT_TRUE(dir.read("set.ini").contains("language=system"));
    window.reset();
    start();
    EXPECT_EQ(Drive::action(*window, "call")->text(), "点名");
}
