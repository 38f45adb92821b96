// A long classroom day in a few seconds: 100,000 calls with the flash,
// countdowns started and cancelled, and the dialogs opened and closed, all
// through their handlers with time moved on by the test's clock. Memory
// stays where it was after the first thousand calls; the sanitizer build
// runs this with LeakSanitizer on and the allocator's quarantine off.
#include "support/main_window_fixture.h"

#include "app/name_label.h"
#include "countdown/countdown.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr int kCalls = 100000;
constexpr int kSettled = 1000;

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Closes the dialog that the handler is about to run modally.
void closeNextDialog()
{
    QTimer::singleShot(0, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
}

using SoakTest = MainWindowTest;

TEST_F(SoakTest, AHundredThousandCallsKeepMemoryFlat)
{
    QString names;
    for (int i = 0; i < 50; ++i)
        names += QStringLiteral("学生%1\r\n").arg(i);
    MainWindow &w = start("[set]\ncanrun=1\n", names.toUtf8());
    w.show();

    long settled = 0;
    for (int call = 1; call <= kCalls; ++call) {
        w.callName();
        while (w.rollCall().isFlashing())
            flashTick(); // the flash, then the call
        if (call % 10 == 0) {
            w.startOrExtendCountdown();
            countdownTick();
            w.callName(); // a call cancels the countdown
            while (w.rollCall().isFlashing())
                flashTick();
        }
        if (call % 1000 == 0) {
            for (const auto open : {&MainWindow::openNameListEditor, &MainWindow::openOptions}) {
                closeNextDialog();
                (w.*open)();
            }
            w.showAbout();
            QCoreApplication::processEvents();
        }
        if (call == kSettled)
            settled = residentKiB();
    }
    const long end = residentKiB();
    RecordProperty("rss_after_1000_kib", int(settled));
    RecordProperty("rss_after_100000_kib", int(end));
    ASSERT_GT(settled, 0);
    EXPECT_LE(end, settled + settled / 20)
        << settled << " KiB after " << kSettled << " calls, " << end << " at the end";
    EXPECT_FALSE(w.countdown().secondsLeft() > 0);
    EXPECT_FALSE(Drive::nameText(w).isEmpty());
    EXPECT_EQ(recorded.messages->boxes.size(), kCalls / 1000) << "the About box each time";
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

} // namespace
