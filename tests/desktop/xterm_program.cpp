/*
 * Runs an xterm whose shell talks to the test through two files in a temporary directory: it first
 * writes its window's number, then the line it has read. open() starts it and waits for each stage
 * in turn, and typedLine() reads the second file, which is empty or absent until Return is
 * pressed.
 */
#include "desktop/xterm_program.h"

#include "desktop/x_client.h"

#include <QTest>

XtermProgram::XtermProgram(XClient &display)
    : m_display(display)
{
}

XtermProgram::~XtermProgram()
{
    close();
}

// Waits for the process to be gone. A second call, as from the destructor, finds nothing to end.
void XtermProgram::close()
{
    m_process.kill();
    m_process.waitForFinished();
}

bool XtermProgram::open(bool fullScreen, std::optional<QPoint> place)
{
    // xterm tells its shell its window in WINDOWID.
    const QString script =
        QStringLiteral("echo $WINDOWID > '%1'; read line; printf %s \"$line\" > '%2'; exec cat >/dev/null")
            .arg(m_dir.file(QStringLiteral("window")), m_dir.file(QStringLiteral("typed")));
    QStringList arguments{QStringLiteral("-T"), QStringLiteral("slides")};
    if (fullScreen)
        arguments << QStringLiteral("-fullscreen");
    if (place)
        arguments << QStringLiteral("-geometry") << QStringLiteral("+%1+%2").arg(place->x()).arg(place->y());
    arguments << QStringLiteral("-e") << QStringLiteral("sh") << QStringLiteral("-c") << script;
    m_process.start(QStringLiteral("xterm"), arguments);
    if (!m_process.waitForStarted() ||
        !QTest::qWaitFor([&] { return !m_dir.read(QStringLiteral("window")).trimmed().isEmpty(); }, 10000))
        return false;
    m_window = m_dir.read(QStringLiteral("window")).trimmed().toUInt();
    // The number is known before the window need be on the screen, so activation waits until it
    // can be seen.
    if (!QTest::qWaitFor([&] { return m_display.viewable(m_window); }))
        return false;
    m_display.activate(m_window);
    return QTest::qWaitFor([&] { return m_display.holdsFocus(m_window); });
}

QString XtermProgram::typedLine() const
{
    return QString::fromUtf8(m_dir.read(QStringLiteral("typed")));
}
