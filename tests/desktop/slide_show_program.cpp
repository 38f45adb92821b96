#include "desktop/slide_show_program.h"

#include "desktop/x_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace {

constexpr int kStartMs = 30000; // about 5 s on an idle machine
constexpr int kEndMs = 10000;

// The folder of LibreOffice's own programs and libraries.
QDir programFolder(const QString &soffice)
{
    return QFileInfo(QFileInfo(soffice).canonicalFilePath()).dir();
}

// The processor time the process has used so far, in clock ticks; -1 when
// it has gone.
long long processorTime(std::uint32_t process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // utime and stime: the 14th and 15th fields, counted from the end of
    // the name in parentheses.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

// LibreOffice goes on setting up the show for a second or so after it shows
// the first slide, and keys pressed meanwhile take effect late or not at
// all: it is ready once it uses no processor time for a while.
bool waitIdle(std::uint32_t process)
{
    constexpr int kQuietMs = 300;
    long long before = processorTime(process);
    return QTest::qWaitFor(
        [&] {
            QTest::qWait(kQuietMs);
            const long long now = processorTime(process);
            const bool quiet = now >= 0 && now == before;
            before = now;
            return quiet;
        },
        kStartMs);
}

} // namespace

SlideShowProgram::SlideShowProgram(XClient &display)
    : m_display(display)
{
    // soffice runs oosplash, which runs LibreOffice itself: a process group
    // of their own ends them all.
    m_process.setChildProcessModifier([] { ::setsid(); });
}

SlideShowProgram::~SlideShowProgram()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    const auto group = static_cast<pid_t>(m_process.processId());
    ::kill(-group, SIGTERM);
    if (!m_process.waitForFinished(kEndMs)) {
        ::kill(-group, SIGKILL);
        m_process.waitForFinished();
    }
}

QString SlideShowProgram::missing()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return QStringLiteral("needs LibreOffice Impress (packages libreoffice-impress, libreoffice-gtk3)");
    const QDir program = programFolder(soffice);
    if (!program.exists(QStringLiteral("libslideshowlo.so")))
        return QStringLiteral("needs LibreOffice Impress (package libreoffice-impress)");
    if (!program.exists(QStringLiteral("libvclplug_gtk3lo.so")))
        return QStringLiteral("needs LibreOffice's GTK 3 plugin (package libreoffice-gtk3)");
    return {};
}

bool SlideShowProgram::open(const QString &file, const QString &busAddress)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("gtk3"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // LibreOffice locks a document it opens with a file beside it, and asks
    // what to do when it finds a lock left behind: it shows a copy.
    const QString copy = m_dir.file(QFileInfo(file).fileName());
    if (!QFile::copy(file, copy))
        return false;
    const QString profile = QUrl::fromLocalFile(m_dir.file(QStringLiteral("profile"))).toString();
    m_process.start(QStringLiteral("soffice"),
                    {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--norestore"),
                     QStringLiteral("--nologo"), QStringLiteral("--impress"), QStringLiteral("--show"), copy});
    if (!m_process.waitForStarted())
        return false;
    // LibreOffice opens the document's window first, then the show's, full
    // screen, which it asks to be made active. metacity leaves it behind
    // the program's window when no key or click started it: it is
    // activated as a task bar does.
    const bool shown = QTest::qWaitFor(
        [&] {
            const QList<xcb_window_t> windows = m_display.managedWindows();
            const auto show = std::find_if(windows.cbegin(), windows.cend(),
                                           [&](xcb_window_t window) { return m_display.fullScreen(window); });
            m_window = show == windows.cend() ? 0 : *show;
            return m_window != 0;
        },
        kStartMs);
    if (!shown)
        return false;
    m_display.activate(m_window);
    return QTest::qWaitFor([&] { return m_display.holdsFocus(m_window); }) && waitIdle(m_display.processId(m_window));
}

bool SlideShowProgram::waitFinished()
{
    return QTest::qWaitFor([&] { return m_process.state() == QProcess::NotRunning; }, kEndMs);
}
