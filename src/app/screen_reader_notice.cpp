/*
 * Has a screen reader speak through a zero-sized notification widget inside a zero-sized status
 * bar, both owned by the window through Qt's parentage. The say... methods word a text and hand it
 * to say(), which renames the widget while it is hidden and shows it again.
 */
#include "app/screen_reader_notice.h"

#include "app/accessible_roles.h"

#include <QCoreApplication>
#include <QWidget>

QString readAloud(const QString &names)
{
    // Works on a copy, as replace() edits in place: "A\nB" is read as "A，B".
    return QString(names).replace(u'\n', QStringLiteral("，"));
}

ScreenReaderNotice::ScreenReaderNotice(QWidget &window)
{
    setAccessibleRole(window, QAccessible::Window);
    auto *statusBar = new QWidget(&window);
    setAccessibleRole(*statusBar, QAccessible::StatusBar);
    statusBar->resize(0, 0);
    m_notice = new QWidget(statusBar);
    setAccessibleRole(*m_notice, QAccessible::Notification);
    m_notice->setObjectName(QStringLiteral("screenReaderNotice"));
    m_notice->resize(0, 0);
    m_notice->hide();
}

void ScreenReaderNotice::sayCalled(const QString &names)
{
    say(readAloud(names));
}

void ScreenReaderNotice::sayTakenBack(const std::optional<QString> &shownBefore)
{
    // No value means that no earlier call shows again.
    if (!shownBefore)
        say(QCoreApplication::translate("ScreenReaderNotice", "已撤销点名"));
    else
        say(QCoreApplication::translate("ScreenReaderNotice", "已撤销点名，现在是：%1").arg(readAloud(*shownBefore)));
}

void ScreenReaderNotice::sayCountdownEnd()
{
    say(QCoreApplication::translate("ScreenReaderNotice", "倒计时结束"));
}

void ScreenReaderNotice::say(const QString &text)
{
    // Read as it comes into view: each text anew.
    m_notice->hide();
    m_notice->setAccessibleName(text);
    m_notice->show();
}
