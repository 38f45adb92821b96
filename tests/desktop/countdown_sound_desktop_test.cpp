#include "desktop/sink_recorder.h"
#include "support/main_window_fixture.h"

#include "app/name_label.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Long enough for a sound that would play; it starts within tens of milliseconds.
constexpr int kListenMs = 700;
// The most a sound that does play may take to be heard, on a loaded machine.
constexpr int kHeardWithinMs = 5000;

const QString kSystemTheme = QStringLiteral("/usr/share/sounds/freedesktop");

// Sets (or, given no value, removes) an environment variable for one test.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const std::optional<QByteArray> &value)
        : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_old;
};

QString soundServerClients()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("clients")});
    pactl.waitForFinished();
    return QString::fromUtf8(pactl.readAllStandardOutput());
}

// The countdown's end with the real sound backend, heard on the null sink.
class CountdownSoundTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session that scripts/with-desktop.sh starts (DISPLAY is unset)";
        recorded.services.sound = platform::createSound();
        recorded.sound = nullptr;
        ASSERT_TRUE(sink.start()) << sink.error().toStdString();
    }

    void TearDown() override
    {
        // The sound's worker reads the environment: let it finish first.
        window.reset();
        recorded.services.sound.reset();
    }

    // Runs a countdown to its end.
    void endCountdown(MainWindow &w)
    {
        w.startOrExtendCountdown();
        clock.advance(countdown::Countdown::kMinute * countdown::Countdown::kTickMs);
        ASSERT_EQ(Drive::nameText(w), "ready");
    }

    // A sound theme named like the desktop's, with only the given files of it.
    void useThemeWith(const QStringList &files)
    {
        const QString themeDir = dataDir.filePath(QStringLiteral("sounds/freedesktop"));
        ASSERT_TRUE(QDir().mkpath(themeDir + QStringLiteral("/stereo")));
        ASSERT_TRUE(
            QFile::copy(kSystemTheme + QStringLiteral("/index.theme"), themeDir + QStringLiteral("/index.theme")));
        for (const QString &file : files)
            ASSERT_TRUE(QFile::copy(kSystemTheme + QStringLiteral("/stereo/") + file,
                                    themeDir + QStringLiteral("/stereo/") + file));
        dataDirs.emplace("XDG_DATA_DIRS", dataDir.path().toUtf8());
        dataHome.emplace("XDG_DATA_HOME", dataDir.filePath(QStringLiteral("home")).toUtf8());
    }

    // libcanberra remembers its theme look-ups in a file under
    // XDG_CACHE_HOME or HOME/.cache, for later processes too, and keeps it
    // open for the life of the process. Without either it looks each sound
    // up afresh, so that every case hears its own theme.
    ScopedEnv cacheHome{"XDG_CACHE_HOME", QByteArray()};
    ScopedEnv home{"HOME", std::nullopt};
    QTemporaryDir dataDir;
    std::optional<ScopedEnv> dataDirs;
    std::optional<ScopedEnv> dataHome;
    SinkRecorder sink;
};

struct EndSoundCase
{
    const char *name;
    QByteArray setIni;
    std::optional<QStringList> themeFiles; // none: the system's theme
    bool heard;

    friend void PrintTo(const EndSoundCase &c, std::ostream *os) { *os << c.name; }
};

class CountdownEndSoundTest : public CountdownSoundTest, public ::testing::WithParamInterface<EndSoundCase>
{
};

} // namespace

TEST_P(CountdownEndSoundTest, EndSoundIsHeardOnlyWhenItCanPlay)
{
    const EndSoundCase &c = GetParam();
    if (c.themeFiles) {
        ASSERT_NO_FATAL_FAILURE(useThemeWith(*c.themeFiles));
    }
    ASSERT_NO_FATAL_FAILURE(endCountdown(start(c.setIni, "甲\n")));
    if (c.heard) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sink.sounds().empty(); }, kHeardWithinMs));
    } else {
        QTest::qWait(kListenMs);
        EXPECT_TRUE(sink.sounds().empty());
    }
    EXPECT_TRUE(recorded.messages->errors.isEmpty()) << "a missing sound is reported nowhere";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountdownEndSoundTest,
    ::testing::Values(EndSoundCase{"SystemTheme", "", std::nullopt, true},
                      EndSoundCase{"SoundSwitchedOff", "[set]\ncanplaywav=0\n", std::nullopt, false},
                      EndSoundCase{"ThemeWithoutTheAlarm", "", QStringList{"complete.oga"}, true},
                      EndSoundCase{"NoSoundInTheTheme", "", QStringList{}, false}),
    [](const ::testing::TestParamInfo<EndSoundCase> &info) { return std::string(info.param.name); });

TEST_F(CountdownSoundTest, SoundServerIsFirstContactedAtTheEnd)
{
    const QString applicationClient = QStringLiteral("application.name = \"Rolvex\"");
    ASSERT_FALSE(soundServerClients().contains(applicationClient));
    MainWindow &w = start("", "甲\n");
    EXPECT_FALSE(soundServerClients().contains(applicationClient)) << "start-up leaves the sound server alone";
    ASSERT_NO_FATAL_FAILURE(endCountdown(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sink.sounds().empty(); }, kHeardWithinMs));
    EXPECT_TRUE(soundServerClients().contains(applicationClient));
}
