/*
 * Checks the about text as it is returned, as a message box lays it out, and as the menu action
 * hands it to the recorded messages; the last check alone starts a main window.
 */
#include "about/about_text.h"
#include "platform/messages.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>

namespace {

// A line feed is the one control character let through. A carriage return fails, so the text has
// to be split at its \r\r before it comes here.
bool readable(const QString &text)
{
    for (const QChar c : text) {
        if (c == QChar::ReplacementCharacter || (c.category() == QChar::Other_Control && c != u'\n'))
            return false;
    }
    return !text.trimmed().isEmpty();
}

TEST(aboutText, BothStoredTextsUnscrambleToReadableText)
{
    const QStringList parts = about::aboutText().split(QStringLiteral("\r\r"));
    ASSERT_EQ(parts.size(), 2);
    for (const QString &part : parts) {
        EXPECT_TRUE(readable(part)) << part.toStdString();
        EXPECT_TRUE(part.startsWith("Rolvex")) << part.toStdString();
        EXPECT_TRUE(part.contains(ROLVEX_VERSION)) << part.toStdString();
    }
    EXPECT_TRUE(parts[0].contains("点名")) << "the first is in Chinese";
    EXPECT_TRUE(parts[1].contains("roll-call")) << "the second is in English";
}

TEST(aboutText, TwoCarriageReturnsShowAsABlankLine)
{
    const auto labelHeight = [](const QString &text) {
        // The box is never shown: its text label, found by Qt's own object name for it, can
        // already tell the height it needs.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("关于"), platform::messageLines(text), QMessageBox::Ok);
        return box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->sizeHint().height();
    };
    EXPECT_EQ(labelHeight(QStringLiteral("first\r\rsecond")), labelHeight(QStringLiteral("first\n\nsecond")));
    // Without this the equality above would also hold if blank lines were dropped from both texts.
    EXPECT_GT(labelHeight(QStringLiteral("first\r\rsecond")), labelHeight(QStringLiteral("first\nsecond")));
}

using AboutBoxTest = MainWindowTest;

TEST_F(AboutBoxTest, TheMenuShowsTheAboutBox)
{
    MainWindow &w = start("", "a\n");
    ASSERT_TRUE(Drive::action(w, "about")->isEnabled());
    Drive::action(w, "about")->trigger();
    EXPECT_EQ(recorded.messages->boxes, QStringList{"关于|" + about::aboutText()});
}

} // namespace
