#include "desktop/accessibility_bus.h"
#include "desktop/accessible_tree.h"
#include "desktop/screen_reader.h"
#include "desktop/x11_probe.h"
#include "desktop/x_client.h"
#include "desktop/xterm_program.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <vector>

namespace {

// An object a case looks for by its exact name, and what its description
// holds (empty: anything).
struct Named
{
    const char *name;
    const char *role;
    const char *inDescription = "";
};

// A dialog opened as a user opens it: its item of the right-click menu,
// then, for a dialog opened from that one, the button that opens it, and
// the file typed into the file dialog that the button asks with first.
struct DialogCase
{
    const char *menuItem;
    const char *button; // nullptr: the menu item opens it
    const char *title;
    std::vector<Named> named;
    const char *file = nullptr; // in the program's folder
    bool english = false; // the interface in English (set.ini's language=en)
};

std::ostream &operator<<(std::ostream &out, const DialogCase &c)
{
    return out << c.title;
}

// The tree below an object, one line an object, for failures.
QString outline(const Accessible &object, int depth = 0)
{
    QString text = QString(depth * 2, u' ') + QStringLiteral("[%1] \"%2\"").arg(object.roleName(), object.name());
    if (const QString description = object.description(); !description.isEmpty())
        text += QStringLiteral(" (%1)").arg(description);
    text += u'\n';
    for (const Accessible &child : object.children())
        text += outline(child, depth + 1);
    return text;
}

// Every control below the object with no name a screen reader can say,
// as "role under its parent's name". On Linux Qt names a combo box by its
// entry and points to its label by relation, which is what Orca reads as
// its name; its popup list is part of it.
QStringList unnamedControls(const Accessible &object)
{
    QStringList unnamed;
    for (const Accessible &child : object.children()) {
        if (child.isComboBox()) {
            bool labelled = false;
            for (const Accessible &label : child.labelledBy())
                labelled = labelled || !label.name().isEmpty();
            if (!labelled)
                unnamed.append(QStringLiteral("combo box without a label in \"%1\"").arg(object.name()));
            continue;
        }
        if (child.isControl() && child.name().isEmpty())
            unnamed.append(QStringLiteral("%1 in \"%2\"").arg(child.roleName(), object.name()));
        unnamed += unnamedControls(child);
    }
    return unnamed;
}

// libatspi keeps its first connection, so one bus serves every test of the
// process: started by the first, stopped after the last.
std::unique_ptr<AccessibilityBus> &sharedBus()
{
    static std::unique_ptr<AccessibilityBus> bus;
    return bus;
}

class StopAccessibilityBus : public ::testing::Environment
{
public:
    void TearDown() override { sharedBus().reset(); }
};

const auto *const stopAccessibilityBus = ::testing::AddGlobalTestEnvironment(new StopAccessibilityBus);

// The real program, its names read through AT-SPI as a screen reader reads
// them, driven by the pointer and keys of the X server (XTest).
class AccessibleProgramTest : public ::testing::Test
{
protected:
    TempDir dir;
    XClient x;
    QProcess program;
    Accessible app;
    std::unique_ptr<FocusWatch> focus;

    // The interface's language: the system's (the tests' Chinese) unless
    // a test chooses.
    virtual bool english() const { return false; }
    // Lines of set.ini besides the window's place and the language.
    virtual QByteArray settings() const { return {}; }

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display: run under scripts/with-desktop.sh";
        std::unique_ptr<AccessibilityBus> &bus = sharedBus();
        if (!bus)
            bus = std::make_unique<AccessibilityBus>();
        ASSERT_FALSE(bus->address().isEmpty()) << bus->failure().toStdString();
        ASSERT_TRUE(connectToAccessibilityBus(bus->address()));
        ASSERT_TRUE(x.connected());
        focus = std::make_unique<FocusWatch>();
        ASSERT_TRUE(focus->listening());
        start();
        app = Accessible::application(program.processId());
        ASSERT_TRUE(app.valid()) << "the program did not show on the accessibility bus";
    }

    void TearDown() override
    {
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
        program.waitForFinished();
    }

    // A copy of the program in the test's folder keeps its files there, as
    // a portable program does; a second class fills the 班级 submenu, and a
    // table waits there to be imported.
    void start()
    {
        const QString binary = dir.file(QStringLiteral("rolvex"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ROLVEX_BINARY), binary));
        dir.write("set.ini",
                  "[set]\nformleft=300\nformtop=250\n" + QByteArray(english() ? "language=en\n" : "") + settings());
        dir.write("data.bak", "王伟\n李娜\n张敏\n");
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("classes")));
        dir.write("classes/三年级二班.txt", "刘洋\n");
        dir.write("class.csv", "姓名,学号\n赵强,1\n孙丽,2\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sharedBus()->sessionBusAddress());
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        // As desktop_main.cpp says: listing the voices is slow otherwise.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":intercept_strstr=0"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // As on a desktop: the program asks the session bus where the
        // accessibility bus is. Told by this variable, Qt 6.4 connects to the
        // bus but never registers with its registry, so no reader finds it.
        environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        program.start(binary);
        ASSERT_TRUE(program.waitForStarted());
    }

    Accessible mainWindow() const
    {
        const QList<Accessible> windows = app.children();
        return windows.isEmpty() ? Accessible() : windows.first();
    }

    static bool click(const QRect &where, int button)
    {
        const QPoint at = where.center();
        return x11::xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                             QStringLiteral("click"), QString::number(button)});
    }

    // Presses Down until the menu item has the focus; the focused item then.
    Accessible moveTo(const QString &item)
    {
        for (int presses = 0; presses < 20 && focus->focused().name() != item; ++presses) {
            const QString before = focus->focused().name();
            x.tap({XK_Down});
            (void)QTest::qWaitFor([&] { return focus->focused().name() != before; }, 2000);
        }
        const Accessible focused = focus->focused();
        return focused.name() == item ? focused : Accessible();
    }

    // Right-clicks the name and goes down the menu to the item.
    Accessible openMenuAt(const QString &item)
    {
        if (!click(mainWindow().screenRect(), 3))
            return {};
        return moveTo(item);
    }

    // 字体设置 lists every installed face as it opens, which takes the
    // sanitized program seconds on a machine with many fonts.
    Accessible waitForDialog(const QString &title)
    {
        Accessible found;
        (void)QTest::qWaitFor(
            [&] {
                for (const Accessible &window : app.children()) {
                    if (window.isDialog() && window.name() == title)
                        found = window;
                }
                return found.valid();
            },
            20000);
        return found;
    }

    Accessible openDialog(const DialogCase &c)
    {
        if (!openMenuAt(QString::fromUtf8(c.menuItem)).valid())
            return {};
        x.tap({XK_Return});
        if (!c.button)
            return waitForDialog(QString::fromUtf8(c.title));
        const Accessible first = waitForDialog(QString::fromUtf8(c.menuItem));
        const Accessible button = first.find(QString::fromUtf8(c.button), QStringLiteral("push button"));
        if (!button.valid() || !click(button.screenRect(), 1))
            return {};
        if (c.file) {
            // Qt's own file dialog, its file name field in the focus.
            const Accessible files = waitForDialog(QStringLiteral("选择要导入的表格"));
            if (!files.valid() || !x11::xdotool({QStringLiteral("type"), dir.file(QString::fromUtf8(c.file))}))
                return {};
            x.tap({XK_Return});
        }
        return waitForDialog(QString::fromUtf8(c.title));
    }
};

class AccessibleNamesDesktopTest : public AccessibleProgramTest, public ::testing::WithParamInterface<DialogCase>
{
protected:
    bool english() const override { return GetParam().english; }
};

TEST_P(AccessibleNamesDesktopTest, EveryControlOfTheDialogHasAName)
{
    const DialogCase &c = GetParam();
    const Accessible dialog = openDialog(c);
    ASSERT_TRUE(dialog.valid()) << "not opened: " << c.title << "\n" << outline(app).toStdString();
    QStringList missing = unnamedControls(dialog);
    for (const Named &named : c.named) {
        const Accessible object = dialog.find(QString::fromUtf8(named.name), QString::fromUtf8(named.role));
        if (!object.valid())
            missing.append(QStringLiteral("no %1 \"%2\"").arg(named.role, named.name));
        else if (!object.description().contains(QString::fromUtf8(named.inDescription)))
            missing.append(QStringLiteral("%1 without \"%2\" in its description").arg(named.name, named.inDescription));
    }
    EXPECT_EQ(missing.join(u'\n').toStdString(), "") << outline(dialog).toStdString();
}

const DialogCase kDialogs[] = {
    {"其它设置",
     nullptr,
     "其它设置",
     {{"随机点名全局热键", "text", "Backspace"},
      {"倒计时全局热键", "text", "Backspace"},
      {"显示或隐藏窗体全局热键", "text", "Backspace"},
      {"抽取多人全局热键", "text", "Backspace"},
      {"撤销点名全局热键", "text", "Backspace"},
      {"自动最小化的秒数", "text"},
      {"清除随机点名全局热键", "push button"},
      {"清除撤销点名全局热键", "push button"},
      {"窗口背景颜色", "label", "点击"},
      {"字体设置...", "push button"}}},
    {"其它设置",
     "字体设置...",
     "字体设置",
     {{"字体", "text"},
      {"字体列表", "list"},
      {"字形", "text"},
      {"字形列表", "list"},
      {"大小", "text"},
      {"大小列表", "list"},
      {"文字颜色", "label", "点击"}}},
    {"名单设置", nullptr, "名单设置", {{"名单", "text", "每行一个名字"}, {"保存", "push button"}}},
    {"今日缺席…", nullptr, "今日缺席", {{"查找名字或拼音", "text", "Enter"}, {"全班名单", "list"}}},
    {"点名记录", nullptr, "点名记录", {{"点名次数表", "table"}, {"点名次数图", "filler"}}},
    {"抽取多人…", nullptr, "抽取多人", {{"抽取人数（2 到 3）：", "spin button"}}},
    {"名单设置",
     "导入…",
     "导入名单",
     {{"表格预览", "table"}, {"第 1 行", "combo box"}, {"导入为新班级…", "push button"}},
     "class.csv"},
    // The names in the language in force.
    {"Options",
     nullptr,
     "Options",
     {{"Hotkey to call a name", "text", "Backspace"},
      {"Hotkey to take back the call", "text", "Backspace"},
      {"Seconds before minimizing", "text"},
      {"Clear: Hotkey to call a name", "push button"},
      {"Window background color", "label", "Click"},
      {"Font...", "push button"}},
     nullptr,
     true},
    {"Options",
     "Font...",
     "Font",
     {{"Font", "text"}, {"Font list", "list"}, {"Style list", "list"}, {"Text color", "label", "Click"}},
     nullptr,
     true},
    {"Absent today…",
     nullptr,
     "Absent today",
     {{"Find a name or its pinyin", "text", "Enter"}, {"Whole class", "list"}},
     nullptr,
     true},
    {"Call history",
     nullptr,
     "Call history",
     {{"Calls per name", "table"}, {"Chart of calls per name", "filler"}},
     nullptr,
     true},
    {"Pick several…", nullptr, "Pick several names", {{"Number of names (2 to 3):", "spin button"}}, nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, AccessibleNamesDesktopTest, ::testing::ValuesIn(kDialogs));

QStringList namesOf(const QList<Accessible> &objects)
{
    QStringList names;
    for (const Accessible &object : objects)
        names.append(object.name());
    return names;
}

using AccessibleWindowDesktopTest = AccessibleProgramTest;

// The name says what it shows; the description what a click does.
TEST_F(AccessibleWindowDesktopTest, NameAreaReadsTheNameAndSaysWhatAClickDoes)
{
    const Accessible name = mainWindow().find(QStringLiteral("ready"), QStringLiteral("label"));
    ASSERT_TRUE(name.valid()) << outline(app).toStdString();
    EXPECT_TRUE(name.description().contains(QStringLiteral("点名"))) << name.description().toStdString();
}

// Qt lists no popup menu among the program's windows: a screen reader
// finds the menu through the item that takes the focus.
TEST_F(AccessibleWindowDesktopTest, MenuAndClassSubmenuItemsHaveNames)
{
    const Accessible first = openMenuAt(QStringLiteral("点名"));
    ASSERT_TRUE(first.valid()) << "the menu's first item never took the focus";
    const Accessible menu = first.parent();
    EXPECT_EQ(menu.name(), QStringLiteral("右键菜单"));
    EXPECT_EQ(unnamedControls(menu).join(u' ').toStdString(), "") << outline(menu).toStdString();
    EXPECT_EQ(namesOf(menu.children()).join(u' '),
              QStringLiteral("点名 抽取多人… 撤销点名 倒计时 名单设置 班级 今日缺席… 点名记录 其它设置 最小化 无边框 "
                             "窗口透明  关于 退出软件"));

    ASSERT_TRUE(moveTo(QStringLiteral("班级")).valid());
    x.tap({XK_Right});
    ASSERT_TRUE(QTest::qWaitFor([&] { return focus->focused().name() == QStringLiteral("默认班级"); }))
        << "the submenu's first class never took the focus";
    const Accessible classes = focus->focused().parent();
    EXPECT_EQ(classes.name(), QStringLiteral("班级"));
    EXPECT_EQ(unnamedControls(classes).join(u' ').toStdString(), "") << outline(classes).toStdString();
    EXPECT_EQ(namesOf(classes.children()), QStringList({QStringLiteral("默认班级"), QStringLiteral("三年级二班")}));
    x.tap({XK_Escape});
    x.tap({XK_Escape});
}

class EnglishWindowDesktopTest : public AccessibleProgramTest
{
protected:
    bool english() const override { return true; }
};

TEST_F(EnglishWindowDesktopTest, MenuAndNameAreaReadInEnglish)
{
    const Accessible name = mainWindow().find(QStringLiteral("ready"), QStringLiteral("label"));
    ASSERT_TRUE(name.valid()) << outline(app).toStdString();
    EXPECT_EQ(name.description(), QStringLiteral("Click to call a name; right-click for the menu"));
    const Accessible first = openMenuAt(QStringLiteral("Call a name"));
    ASSERT_TRUE(first.valid()) << "the menu's first item never took the focus";
    const Accessible menu = first.parent();
    EXPECT_EQ(menu.name(), QStringLiteral("Context menu"));
    EXPECT_EQ(namesOf(menu.children()).join(u'|'),
              QStringLiteral("Call a name|Pick several…|Take back the call|Countdown|Name list|Class|Absent today…|"
                             "Call history|Options|Minimize|Borderless|Transparent window||About|Quit"));
    x.tap({XK_Escape});
}

// What a screen reader says while another program, in front (full screen,
// as slides are, when the parameter says so), keeps the keyboard: a call by
// its hotkey, a pick by 抽取多人's, the call taken back by 撤销点名's. (The
// countdown's end is said the same way, a minute on: the window's own tests
// check its text.)
class ScreenReaderDesktopTest : public AccessibleProgramTest, public ::testing::WithParamInterface<bool>
{
protected:
    std::unique_ptr<ScreenReader> orca;

    // In list order; 抽取多人 picks two on F9, 撤销点名 is on F10.
    QByteArray settings() const override { return "shunxu=1\npickcount=2\nHotKey_Key4=120\nHotKey_Key5=121\n"; }

    void SetUp() override
    {
        if (const QString missing = ScreenReader::missing(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        AccessibleProgramTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        orca = std::make_unique<ScreenReader>(sharedBus()->sessionBusAddress());
        ASSERT_TRUE(orca->waitUntilOn()) << "Orca did not start: " << orca->said().join(u'\n').toStdString();
    }

    std::string said() const { return orca->said().join(u'\n').toStdString(); }
};

TEST_P(ScreenReaderDesktopTest, SaysTheCallsWhileAnotherProgramKeepsTheKeyboard)
{
    EXPECT_EQ(mainWindow().roleName(), QStringLiteral("frame")) << "a window to the reader, not a filler";
    XtermProgram front(x);
    ASSERT_TRUE(front.open(GetParam()));
    x.tap({XK_F4});
    EXPECT_TRUE(orca->waitToSay(QStringLiteral("王伟"))) << said();
    x.tap({XK_F9});
    EXPECT_TRUE(orca->waitToSay(QStringLiteral("李娜，张敏"))) << said();
    x.tap({XK_F10});
    EXPECT_TRUE(orca->waitToSay(QStringLiteral("已撤销点名，现在是：王伟"))) << said();
    EXPECT_TRUE(x.holdsFocus(front.window())) << "the program in front keeps the keyboard";
    EXPECT_EQ(x.activeWindow(), front.window());
}

INSTANTIATE_TEST_SUITE_P(InFront, ScreenReaderDesktopTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "FullScreen" : "Window"; });

} // namespace
