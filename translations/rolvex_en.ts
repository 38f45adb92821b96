<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>让正在运行的 Rolvex 点名（同随机点名热键）。</source>
        <translation>Call a name in the running Rolvex (as the call hotkey does).</translation>
    </message>
    <message>
        <source>显示或隐藏正在运行的 Rolvex（同显示或隐藏窗体热键）。</source>
        <translation>Show or hide the running Rolvex (as the show/hide hotkey does).</translation>
    </message>
    <message>
        <source>让正在运行的 Rolvex 开始倒计时或加一分钟（同倒计时热键）。</source>
        <translation>Start the running Rolvex&apos;s countdown or add a minute to it (as the countdown hotkey does).</translation>
    </message>
    <message>
        <source>课堂点名。不带选项时启动 Rolvex。</source>
        <translation>Classroom roll call. Without options, Rolvex starts.</translation>
    </message>
    <message>
        <source>选项有误。%1</source>
        <translation>Wrong option. %1</translation>
    </message>
    <message>
        <source>多余的参数：%1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>--call、--toggle、--countdown 只能给出一个。</source>
        <translation>Give only one of --call, --toggle and --countdown.</translation>
    </message>
    <message>
        <source>没有正在运行的 Rolvex。</source>
        <translation>No Rolvex is running.</translation>
    </message>
    <message>
        <source>Rolvex 没有回应。</source>
        <translation>Rolvex did not answer.</translation>
    </message>
    <message>
        <source>没有 D-Bus 会话总线，无法联系 Rolvex。</source>
        <translation>There is no D-Bus session bus to reach Rolvex on.</translation>
    </message>
    <message>
        <source>这个系统上没有 --call、--toggle 和 --countdown。</source>
        <translation>--call, --toggle and --countdown are not available on this system.</translation>
    </message>
</context>
<context>
    <name>DisplayPlatform</name>
    <message>
        <source>Rolvex 需要图形桌面（X11，或带 XWayland 的 Wayland）才能运行。</source>
        <translation>Rolvex needs a graphical desktop (X11, or Wayland with XWayland).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>点名</source>
        <translation>Call a name</translation>
    </message>
    <message>
        <source>抽取多人…</source>
        <translation>Pick several…</translation>
    </message>
    <message>
        <source>撤销点名</source>
        <translation>Take back the call</translation>
    </message>
    <message>
        <source>倒计时</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>名单设置</source>
        <translation>Name list</translation>
    </message>
    <message>
        <source>点名记录</source>
        <translation>Call history</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>无边框</source>
        <translation>Borderless</translation>
    </message>
    <message>
        <source>窗口透明</source>
        <translation>Transparent window</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退出软件</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>右键菜单</source>
        <translation>Context menu</translation>
    </message>
    <message>
        <source>班级</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Rolvex 已经在运行：rolvex --call、--toggle 和 --countdown 只对先打开的那个 Rolvex 起作用。</source>
        <translation>Rolvex is already running: rolvex --call, --toggle and --countdown reach only the Rolvex opened first.</translation>
    </message>
    <message>
        <source>名单里只有一个名字，请用“点名”。</source>
        <translation>The list has only one name: use “Call a name”.</translation>
    </message>
    <message>
        <source>今天只有一人到场，请用“点名”。</source>
        <translation>Only one student is present today: use “Call a name”.</translation>
    </message>
    <message>
        <source>名单是空的，没有可以点的名字。
请在窗口上点右键，选择“名单设置”，每行输入一个名字后点“保存”。
名单文件：%1</source>
        <translation>The list is empty: there is no name to call.
Right-click the window, choose “Name list”, type one name a line and click “Save”.
List file: %1</translation>
    </message>
    <message>
        <source>“%1”的名字今天都记为缺席，没有可以点的名字。
请在窗口上点右键，选择“今日缺席…”修改。</source>
        <translation>Everyone in “%1” is marked absent today: there is no name to call.
Right-click the window and choose “Absent today…” to change that.</translation>
    </message>
    <message>
        <source>今日缺席…</source>
        <translation>Absent today…</translation>
    </message>
    <message numerus="yes">
        <source>今日缺席（%n 人）…</source>
        <translation>
            <numerusform>Absent today (%n)…</numerusform>
            <numerusform>Absent today (%n)…</numerusform>
        </translation>
    </message>
    <message>
        <source>还没有名单。现在创建名单吗？
选“是”将打开“名单设置”：每行输入一个名字，然后点“保存”。
名单文件：%1</source>
        <translation>There is no name list yet. Make one now?
“Yes” opens “Name list”: type one name a line, then click “Save”.
List file: %1</translation>
    </message>
</context>
<context>
    <name>NameArea</name>
    <message>
        <source>单击点名；右键打开菜单</source>
        <translation>Click to call a name; right-click for the menu</translation>
    </message>
</context>
</TS>
