// Text from files and from the system is shown exactly as written: a name
// or a path that looks like markup is not rendered as markup, and nothing in
// it makes the program load a file.
#include "app/name_label.h"
#include "platform/messages.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

using PlainTextTest = MainWindowTest;

namespace {

const QStringList kMarkupLike{
    QStringLiteral("<b>王</b>"),
    QStringLiteral("<img src=\"/nonexistent/photo.png\">张"),
    QStringLiteral("<font color=red>李</font> &amp; 赵"),
    QStringLiteral("A<B"),
};

// Every character of the text takes its place on screen: rendered as
// markup, the tags would vanish and the label would be narrower.
void expectShownWhole(const QLabel &label, const QString &text)
{
    EXPECT_EQ(label.text(), text);
    EXPECT_GE(label.sizeHint().width(), QFontMetrics(label.font()).horizontalAdvance(text)) << text.toStdString();
}

} // namespace

TEST_F(PlainTextTest, NamesThatLookLikeMarkupAreShownAsWritten)
{
    MainWindow &w = start("[set]\nshunxu=1\nlabelfontsize=12\n", kMarkupLike.join(u'\n').toUtf8());
    for (const QString &name : kMarkupLike) {
        w.callName();
        expectShownWhole(*Drive::nameLabel(w), name);
    }
}

TEST(PlainMessages, EveryKindOfMessageShowsItsTextAsWritten)
{
    const std::unique_ptr<platform::Messages> messages = platform::createMessages();
    const std::function<void(const QString &)> kinds[] = {
        [&](const QString &text) { messages->errorBox(text); },
        [&](const QString &text) { messages->plainMessage(text); },
        [&](const QString &text) { messages->messageBox(text, QStringLiteral("提示")); },
        [&](const QString &text) { messages->question(text, platform::Messages::DefaultAnswer::Yes); },
    };
    const QString text = QStringLiteral("Cannot open file \"/home/<b>王</b>/data.bak\"");
    for (const auto &show : kinds) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->text().startsWith(text));
            EXPECT_GE(label->sizeHint().width(), QFontMetrics(label->font()).horizontalAdvance(text));
            seen = true;
            box->done(QMessageBox::Ok);
        });
        show(text);
        EXPECT_TRUE(seen);
    }
}
