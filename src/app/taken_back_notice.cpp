/*
 * Puts a text in the name area and runs a stored callback when the alarm fires. That callback also
 * marks a notice as showing, so firing and cancelling both clear it.
 */
#include "app/taken_back_notice.h"

#include <QCoreApplication>

TakenBackNotice::TakenBackNotice(Clock &clock, std::function<void(const QString &)> showText)
    : m_showText(std::move(showText))
    , m_alarm(clock.makeAlarm([this] {
        m_alarm->stop();
        // Taken first: what follows may show another notice.
        const std::function<void()> afterwards = std::exchange(m_afterwards, nullptr);
        if (afterwards)
            afterwards();
    }))
{
}

void TakenBackNotice::show(const QString &takenBack, std::function<void()> afterwards)
{
    // Stored before the text goes out, so isShowing() is already true while m_showText runs. A
    // callback still waiting is replaced and never runs.
    m_afterwards = std::move(afterwards);
    m_showText(text(takenBack));
    m_alarm->start(kShownMs);
}

void TakenBackNotice::cancel()
{
    m_alarm->stop();
    m_afterwards = nullptr;
}

QString TakenBackNotice::text(const QString &takenBack)
{
    const QStringList names = takenBack.split(u'\n');
    return QCoreApplication::translate("MainWindow", "已撤销：%1")
        .arg(names.join(QCoreApplication::translate("MainWindow", "、")));
}
