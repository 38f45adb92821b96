// The interface's language: the system's or the teacher's choice, and the
// main window's texts in it.
#include "app/translations.h"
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

namespace {

const QList<Language> kBuiltIn{Language::chinese(), Language::english()};
const Language kJapanese(QStringLiteral("ja"));

std::string codeOf(const Language &language)
{
    return language.code().toStdString();
}

} // namespace

// The first language the system names that the program has; Chinese where
// it names none; English where it names only others. A third translation
// built in is found the same way.
TEST(Language, TheSystemsLanguageIsTheFirstNamedThatTheProgramHas)
{
    const QList<Language> withJapanese{Language::chinese(), Language::english(), kJapanese};
    const struct
    {
        QStringList uiLanguages;
        QList<Language> available;
        Language expected;
    } cases[] = {
        {{"zh-CN", "zh-Hans-CN", "zh"}, kBuiltIn, Language::chinese()},
        {{"zh-TW", "zh-Hant-TW"}, kBuiltIn, Language::chinese()},
        {{"zh_CN.UTF-8"}, kBuiltIn, Language::chinese()},
        {{"C"}, kBuiltIn, Language::chinese()},
        {{"POSIX"}, kBuiltIn, Language::chinese()},
        {{}, kBuiltIn, Language::chinese()},
        {{""}, kBuiltIn, Language::chinese()},
        {{"en-US", "en-Latn-US", "en"}, kBuiltIn, Language::english()},
        {{"de-DE"}, kBuiltIn, Language::english()},
        {{"ja_JP.UTF-8"}, kBuiltIn, Language::english()},
        {{"C", "en-GB"}, kBuiltIn, Language::english()},
        {{"en-GB", "zh-CN"}, kBuiltIn, Language::english()},
        {{"zh-CN", "en"}, kBuiltIn, Language::chinese()},
        {{"de-DE", "zh-CN"}, kBuiltIn, Language::chinese()}, // LANGUAGE=de:zh_CN
        {{"ja-JP"}, withJapanese, kJapanese},
        {{"de-DE", "ja-JP", "en"}, withJapanese, kJapanese},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(codeOf(systemLanguage(c.uiLanguages, c.available)), codeOf(c.expected))
            << c.uiLanguages.join(',').toStdString();
    }
}

TEST(Language, TheChoiceAsStoredAndInForce)
{
    const struct
    {
        const char *stored;
        const char *choice; // the code chosen; empty: the system's
        const char *underEnglishSystem;
        const char *underChineseSystem;
    } cases[] = {
        {"system", "", "en", "zh"},
        {"zh", "zh", "zh", "zh"},
        {"en", "en", "en", "en"},
        {" EN ", "en", "en", "en"},
        // A language the program does not have follows the system, and so
        // does anything that names no language: a teacher never gets a
        // language nobody chose.
        {"fr", "fr", "en", "zh"},
        {"", "", "en", "zh"},
        {"中文", "", "en", "zh"},
        {"english", "", "en", "zh"},
    };
    for (const auto &c : cases) {
        const LanguageChoice choice = languageChoiceFromText(QString::fromUtf8(c.stored));
        EXPECT_EQ(choice ? codeOf(*choice) : std::string(), c.choice) << c.stored;
        EXPECT_EQ(codeOf(languageFor(choice, {"en-US"}, kBuiltIn)), c.underEnglishSystem) << c.stored;
        EXPECT_EQ(codeOf(languageFor(choice, {"zh-CN"}, kBuiltIn)), c.underChineseSystem) << c.stored;
        EXPECT_EQ(languageChoiceText(choice), choice ? QString::fromUtf8(c.choice) : QStringLiteral("system"))
            << c.stored;
    }
}

// The program has Chinese and each translation built in, offered by its
// name in itself.
TEST(Language, TheBuiltInLanguagesAreOfferedByTheirOwnNames)
{
    QStringList offered;
    for (const LanguageOffer &offer : languageOffers())
        offered.append(offer.language.code() + u'=' + offer.name);
    EXPECT_EQ(offered, (QStringList{"zh=中文", "en=English"}));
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
