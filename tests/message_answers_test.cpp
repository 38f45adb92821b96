#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Enter in a question gives its default answer: a teacher who presses it
// out of habit must not delete a class or clear the history.
TEST(MessageAnswers, EnterGivesTheQuestionsDefaultAnswer)
{
    using Default = platform::Messages::DefaultAnswer;
    const std::unique_ptr<platform::Messages> messages = platform::createMessages();
    const struct
    {
        Default defaultAnswer;
        bool answer;
    } cases[] = {{Default::Yes, true}, {Default::No, false}};
    for (const auto &c : cases) {
        QTimer::singleShot(0, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(messages->question(QStringLiteral("删除班级“二班”吗？"), c.defaultAnswer), c.answer);
    }
}

} // namespace
