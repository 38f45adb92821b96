<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AbsenceDialog</name>
    <message>
        <source>今日缺席</source>
        <translation>Absent today</translation>
    </message>
    <message>
        <source>查找名字</source>
        <translation>Find a name</translation>
    </message>
    <message>
        <source>清除查找文字</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>全班名单</source>
        <translation>Whole class</translation>
    </message>
    <message>
        <source>勾选今天缺席的人</source>
        <translation>Check the students who are absent today</translation>
    </message>
    <message>
        <source>全部到齐</source>
        <translation>All present</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>缺席 %n 人</source>
        <translation>
            <numerusform>%n student absent</numerusform>
            <numerusform>%n students absent</numerusform>
        </translation>
    </message>
    <message>
        <source>查找名字或拼音</source>
        <translation>Find a name or its pinyin</translation>
    </message>
    <message>
        <source>只列出含有所输入文字的名字，也可输入拼音或拼音首字母；按 Enter 勾选找到的名字，按下箭头键进入名单</source>
        <translation>Lists only the names that contain what you type, also typed in pinyin or its initials; press Enter to check the name found, the Down arrow to go into the list</translation>
    </message>
    <message>
        <source>只列出含有所输入文字的名字；按 Enter 勾选找到的名字，按下箭头键进入名单</source>
        <translation>Lists only the names that contain what you type; press Enter to check the name found, the Down arrow to go into the list</translation>
    </message>
    <message>
        <source>%1（第 %2 行）</source>
        <translation>%1 (line %2)</translation>
    </message>
</context>
<context>
    <name>CallHistory</name>
    <message>
        <source>点名记录无法改写，撤销的点名仍留在点名记录里。
%1</source>
        <translation>The call history could not be changed, so the call you took back is still in it.
%1</translation>
    </message>
    <message>
        <source>点名记录无法写入，点名照常进行，但不再记录，直到可以写入为止。
%1</source>
        <translation>The call history cannot be written to. Calling names goes on as usual, but calls are not recorded until it can be written to again.
%1</translation>
    </message>
    <message>
        <source>点名记录太大，没有读取；新的点名照常记在它后面。把它移走后，Rolvex 会重新开始记录。</source>
        <translation>The call history is too large and was not read; new calls are still added to it. Once it is moved away, Rolvex starts a new history.</translation>
    </message>
</context>
<context>
    <name>ClassNames</name>
    <message>
        <source>班级名称不能为空。</source>
        <translation>The class name cannot be empty.</translation>
    </message>
    <message>
        <source>已经有名为“%1”的班级，请换一个名称。</source>
        <translation>There is already a class called “%1”. Please choose another name.</translation>
    </message>
    <message>
        <source>班级名称里不能有换行。</source>
        <translation>A class name cannot contain line breaks.</translation>
    </message>
    <message>
        <source>班级名称太长，请缩短后再试。</source>
        <translation>The class name is too long. Please shorten it and try again.</translation>
    </message>
    <message>
        <source>班级名称里有无法保存的字符，请换一个名称。</source>
        <translation>The class name holds a character that cannot be saved. Please choose another name.</translation>
    </message>
</context>
<context>
    <name>ColorSwatch</name>
    <message>
        <source>点击颜色块或按空格键选择颜色</source>
        <translation>Click or press Space to choose a color</translation>
    </message>
</context>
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
    <name>DataDirectory</name>
    <message>
        <source>Rolvex 所在的文件夹不能写入：%1
名单、设置、各班级和点名记录以后在下面的文件夹读取和保存：
%2
</source>
        <translation>The folder Rolvex is in cannot be written to: %1
From now on, the name list, settings, classes and call history are read from and saved in this folder:
%2
</translation>
    </message>
    <message>
        <source>原来的文件都已复制过去。</source>
        <translation>All the original files have been copied there.</translation>
    </message>
    <message>
        <source>下面的文件没能复制过去，仍在原来的文件夹：</source>
        <translation>These files could not be copied and are still in the original folder:</translation>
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
    <name>FileBounds</name>
    <message>
        <source>今日缺席的记录文件太大，不像是 Rolvex 写的，没有读取：今天还没有人记为缺席。下次在“今日缺席…”里确定时，这个文件会被替换。</source>
        <translation>The file of today&apos;s absences is far too large to be one Rolvex wrote and was not read: nobody is marked absent today yet. The next time Absent today… is confirmed, this file is replaced.</translation>
    </message>
    <message>
        <source>%1 (%2 MB，Rolvex 写的这种文件最多 %3 MB)</source>
        <translation>%1 (%2 MB; Rolvex writes at most %3 MB to such a file)</translation>
    </message>
    <message>
        <source>设置文件太大，不像是 Rolvex 写的，没有读取：Rolvex 用默认设置运行，也不会改写它（窗口的位置和大小这次不保存）。请检查后删除或换掉它。</source>
        <translation>The settings file is far too large to be one Rolvex wrote and was not read: Rolvex runs with the default settings and will not change the file (the window&apos;s position and size are not saved this time). Please check it, then delete or replace it.</translation>
    </message>
    <message>
        <source>保存的这一轮太大，不像是 Rolvex 写的，没有读取：点名从新的一轮开始，这个文件已换成新的一轮。</source>
        <translation>The saved round is far too large to be one Rolvex wrote and was not read: calling starts a new round, which now replaces the file.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Unable to remove %1</translation>
    </message>
    <message>
        <source>Unable to rename %1 to %2</source>
        <translation>Unable to rename %1 to %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Cannot read file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>字体设置</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>%1列表</source>
        <translation>%1 list</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字形</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>文字颜色：</source>
        <translation>Text color:</translation>
    </message>
    <message>
        <source>文字颜色</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>(点击颜色块选择)</source>
        <translation>(click the color to change it)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>感谢您的使用。
Rolvex 由它的开发者们编写，供课堂点名免费使用。</source>
        <translation>Thank you for using Rolvex.
Rolvex is written by its developers and is free to use for calling names in class.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>FontStyles</name>
    <message>
        <source>常规</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>粗斜体</source>
        <translation>Bold italic</translation>
    </message>
</context>
<context>
    <name>GlobalHotkeys</name>
    <message>
        <source>随机点名</source>
        <translation>Call a name</translation>
    </message>
    <message>
        <source>显示或隐藏窗体</source>
        <translation>Show or hide the window</translation>
    </message>
    <message>
        <source>倒计时</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>抽取多人</source>
        <translation>Pick several</translation>
    </message>
    <message>
        <source>撤销点名</source>
        <translation>Take back the call</translation>
    </message>
    <message>
        <source>%1被占用</source>
        <translation>The %1 is in use by another program.</translation>
    </message>
    <message>
        <source>在这个 Wayland 桌面上，全局热键只在 X11 程序位于前台时起作用。
要在任何程序位于前台时都能点名，请在桌面设置中为命令 rolvex --call 设置一个快捷键（GNOME：设置 → 键盘 → 查看及自定义快捷键 → 自定义快捷键）；显示或隐藏窗体用 rolvex --toggle，倒计时用 rolvex --countdown。</source>
        <translation>On this Wayland desktop, hotkeys work only while an X11 program is in front.
To call names whatever program is in front, set a shortcut for the command rolvex --call in the desktop settings (GNOME: Settings → Keyboard → View and Customize Shortcuts → Custom Shortcuts). Use rolvex --toggle to show or hide the window and rolvex --countdown for the countdown.</translation>
    </message>
    <message>
        <source>当前桌面不支持全局热键：随机点名、显示或隐藏窗体和倒计时热键都不可用，请用右键菜单。</source>
        <translation>This desktop does not support hotkeys: the Call a name, Show or hide the window and Countdown hotkeys do not work. Please use the right-click menu.</translation>
    </message>
    <message>
        <source>%1与%2是同一个组合键，只有%2起作用。请在“其它设置”中为%1另选组合键。</source>
        <translation>The %1 and the %2 are set to the same key combination, so only the %2 works. In “Options”, choose another combination for the %1.</translation>
    </message>
    <message>
        <source>%1被占用，请重设</source>
        <translation>The %1 is in use by another program. Please set another one.</translation>
    </message>
    <message>
        <source>随机点名全局热键</source>
        <translation>hotkey to call a name</translation>
    </message>
    <message>
        <source>显示或隐藏窗体全局热键</source>
        <translation>hotkey to show or hide the window</translation>
    </message>
    <message>
        <source>倒计时全局热键</source>
        <translation>hotkey for the countdown</translation>
    </message>
    <message>
        <source>抽取多人全局热键</source>
        <translation>hotkey to pick several names</translation>
    </message>
    <message>
        <source>撤销点名全局热键</source>
        <translation>hotkey to take back the call</translation>
    </message>
    <message>
        <source>无</source>
        <extracomment>No key combination set</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>切换窗口</source>
        <translation>Switch windows</translation>
    </message>
    <message>
        <source>打开开始菜单</source>
        <translation>Open the Start menu</translation>
    </message>
    <message>
        <source>打开任务管理器</source>
        <translation>Open the Task Manager</translation>
    </message>
    <message>
        <source>打开窗口菜单</source>
        <translation>Open the window menu</translation>
    </message>
    <message>
        <source>打开安全选项</source>
        <translation>Open the security options</translation>
    </message>
    <message>
        <source>%1 是各程序常用的组合键（%2），不能设为全局热键。</source>
        <translation>%1 is a combination that programs use (%2), so it cannot be a system-wide hotkey.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>导出点名记录</source>
        <translation>Export call history</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>点名记录</source>
        <translation>Call history</translation>
    </message>
    <message>
        <source>时间范围：</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>本周</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>本月</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>最近点名</source>
        <translation>Last called</translation>
    </message>
    <message>
        <source>点名次数表</source>
        <translation>Calls per name</translation>
    </message>
    <message>
        <source>点名次数图</source>
        <translation>Chart of calls per name</translation>
    </message>
    <message>
        <source>与点名次数表的行相同：每个名字一条，长短是点名次数</source>
        <translation>The same rows as the table: one bar per name, as long as its number of calls</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定清空全部点名记录吗？清空后无法恢复。</source>
        <translation>Clear the whole call history? This cannot be undone.</translation>
    </message>
    <message>
        <source>点名记录.csv</source>
        <comment>the file name offered for the export</comment>
        <translation>Call history.csv</translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
    <message>
        <source>按下组合键设置热键；单独按 Backspace 或 Delete 清除（设为无）</source>
        <translation>Press a key combination to set the hotkey; press Backspace or Delete alone to clear it (set it to none)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>清除热键（设为无）</source>
        <translation>Clear the hotkey (set it to none)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>中文</source>
        <comment>the name of the language of this translation, in that language</comment>
        <translation>English</translation>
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
    <message>
        <source>已撤销：%1</source>
        <translation>Taken back: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NameArea</name>
    <message>
        <source>单击点名；右键打开菜单</source>
        <translation>Click to call a name; right-click for the menu</translation>
    </message>
    <message>
        <source>正在读取名单…</source>
        <translation>Reading the list…</translation>
    </message>
</context>
<context>
    <name>NameListEditor</name>
    <message>
        <source>名单</source>
        <translation>Name list</translation>
    </message>
    <message>
        <source>每行一个名字</source>
        <translation>One name per line</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>新建班级…</source>
        <translation>New class…</translation>
    </message>
    <message>
        <source>重命名…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>删除班级</source>
        <translation>Delete class</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>新建班级</source>
        <translation>New class</translation>
    </message>
    <message>
        <source>重命名班级</source>
        <translation>Rename class</translation>
    </message>
    <message>
        <source>班级名称：</source>
        <translation>Class name:</translation>
    </message>
    <message>
        <source>“%1”的名单已修改，还没有保存。要先保存吗？</source>
        <translation>The list of “%1” has changed and is not saved yet. Save it first?</translation>
    </message>
    <message>
        <source>导入为新班级</source>
        <translation>Import as new class</translation>
    </message>
    <message>
        <source>“%1”是唯一的班级，不能删除。</source>
        <translation>“%1” is the only class and cannot be deleted.</translation>
    </message>
    <message>
        <source>删除班级“%1”吗？
它的名单和点名记录将一起删除，无法恢复。</source>
        <translation>Delete the class “%1”?
Its name list and call history will be deleted with it and cannot be restored.</translation>
    </message>
    <message>
        <source>名单设置</source>
        <translation>Name list</translation>
    </message>
    <message>
        <source>名单设置 - %1</source>
        <translation>Name list - %1</translation>
    </message>
    <message>
        <source>名单文件的编码无法识别，为免覆盖原有的名单，没有载入编辑框。
请用文本编辑器把它另存为 UTF-8 或 Unicode 文本后再打开“名单设置”。
名单文件：%1</source>
        <translation>The encoding of the name list file was not recognized, so the list was not loaded, to keep it from being overwritten.
Save the file as UTF-8 or Unicode text in a text editor, then open “Name list” again.
Name list file: %1</translation>
    </message>
    <message>
        <source>(共计：%1)</source>
        <translation>(Total: %1)</translation>
    </message>
    <message>
        <source>名单文件没有读出来，名单未作修改时不能保存，以免覆盖原有的名单。</source>
        <translation>The name list file could not be read. Until you change the list it cannot be saved, so that the original list is not overwritten.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>其它设置</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>启用语音点名</source>
        <translation>Read names aloud</translation>
    </message>
    <message>
        <source>语音库：</source>
        <translation>Voice:</translation>
    </message>
    <message>
        <source>启用名单闪动过渡效果</source>
        <translation>Flash through names before each call</translation>
    </message>
    <message>
        <source>显示名单几秒后最小化窗口</source>
        <translation>Minimize the window after showing a name for</translation>
    </message>
    <message>
        <source>自动最小化的秒数</source>
        <translation>Seconds before minimizing</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>软件打开5秒后最小化</source>
        <translation>Minimize 5 seconds after Rolvex starts</translation>
    </message>
    <message>
        <source>顺序点名</source>
        <translation>Call names in list order</translation>
    </message>
    <message>
        <source>下次打开时接着本轮点名</source>
        <translation>Continue this round next time</translation>
    </message>
    <message>
        <source>记录点名历史</source>
        <translation>Keep a call history</translation>
    </message>
    <message>
        <source>随机点名全局热键</source>
        <translation>Hotkey to call a name</translation>
    </message>
    <message>
        <source>倒计时全局热键</source>
        <translation>Hotkey for the countdown</translation>
    </message>
    <message>
        <source>显示或隐藏窗体全局热键</source>
        <translation>Hotkey to show or hide the window</translation>
    </message>
    <message>
        <source>抽取多人全局热键</source>
        <translation>Hotkey to pick several names</translation>
    </message>
    <message>
        <source>撤销点名全局热键</source>
        <translation>Hotkey to take back the call</translation>
    </message>
    <message>
        <source>窗口背景颜色（透明时无效）：</source>
        <translation>Window background color (not used when transparent):</translation>
    </message>
    <message>
        <source>窗口背景颜色</source>
        <translation>Window background color</translation>
    </message>
    <message>
        <source>(点击颜色块选择)</source>
        <translation>(click the color to change it)</translation>
    </message>
    <message>
        <source>字体设置...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>清除%1</source>
        <translation>Clear: %1</translation>
    </message>
    <message>
        <source>自动最小化的秒数须是 0 到 %1 之间的整数。</source>
        <translation>The seconds before minimizing must be a whole number from 0 to %1.</translation>
    </message>
    <message>
        <source>自动最小化的秒数为 0 时窗口不会最小化：请填 1 到 %1 之间的秒数，或不勾选“显示名单几秒后最小化窗口”。</source>
        <translation>With 0 seconds the window is never minimized. Enter a number of seconds from 1 to %1, or uncheck “Minimize the window after showing a name for”.</translation>
    </message>
    <message>
        <source>%1和%2设成了同一个组合键（%3），请为其中一个另选组合键。</source>
        <translation>The %1 and the %2 are set to the same key combination (%3). Choose another combination for one of them.</translation>
    </message>
    <message>
        <source>界面语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Same as the system</translation>
    </message>
    <message>
        <source>恢复默认热键</source>
        <translation>Restore the default hotkeys</translation>
    </message>
    <message>
        <source>名字随窗口放大</source>
        <translation>Name grows with the window</translation>
    </message>
</context>
<context>
    <name>PickCountDialog</name>
    <message>
        <source>抽取多人</source>
        <translation>Pick several names</translation>
    </message>
    <message>
        <source> 人</source>
        <translation> names</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>抽取人数（2 到 %1）：</source>
        <translation>Number of names (2 to %1):</translation>
    </message>
</context>
<context>
    <name>RosterColumns</name>
    <message>
        <source>%1 列</source>
        <extracomment>%1 is a spreadsheet column&apos;s letters</extracomment>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <extracomment>A column&apos;s heading, then the text above in brackets</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>全部姓名列：%1（先左后右）</source>
        <extracomment>%1 lists the columns of names of a class list printed in blocks side by side</extracomment>
        <translation>Every column of names: %1 (left to right)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>RosterEncodings</name>
    <message>
        <source>GBK（简体中文）</source>
        <translation>GBK (Simplified Chinese)</translation>
    </message>
    <message>
        <source>Big5（繁体中文）</source>
        <translation>Big5 (Traditional Chinese)</translation>
    </message>
    <message>
        <source>Shift-JIS（日文）</source>
        <translation>Shift-JIS (Japanese)</translation>
    </message>
    <message>
        <source>Windows-1252（西欧语言）</source>
        <translation>Windows-1252 (Western European)</translation>
    </message>
</context>
<context>
    <name>RosterImportDialog</name>
    <message>
        <source>选择要导入的表格</source>
        <translation>Choose a spreadsheet to import</translation>
    </message>
    <message>
        <source>导入名单</source>
        <translation>Import names</translation>
    </message>
    <message>
        <source>表格预览</source>
        <translation>Spreadsheet preview</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导入为新班级…</source>
        <translation>Import as new class…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文件：%1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>工作表：</source>
        <translation>Sheet:</translation>
    </message>
    <message>
        <source>姓名所在的列：</source>
        <translation>Column of names:</translation>
    </message>
    <message>
        <source>这个工作表是空的。</source>
        <translation>This sheet is empty.</translation>
    </message>
    <message>
        <source>这一列没有姓名。</source>
        <translation>This column has no names.</translation>
    </message>
    <message numerus="yes">
        <source>将导入 %n 个姓名。</source>
        <translation>
            <numerusform>%n name will be imported.</numerusform>
            <numerusform>%n names will be imported.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1重复的姓名（仍会导入，请核对）：%2</source>
        <translation>%1 Duplicate names (imported anyway; please check them): %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>正在读取</source>
        <translation>Reading</translation>
    </message>
    <message numerus="yes">
        <source>正在读取…（已读 %n 行）</source>
        <translation>
            <numerusform>Reading… (%n row read)</numerusform>
            <numerusform>Reading… (%n rows read)</numerusform>
        </translation>
    </message>
    <message>
        <source>文字编码：</source>
        <translation>Text encoding:</translation>
    </message>
    <message>
        <source>表头所在的行：</source>
        <translation>Row of headings:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>第 %1 行</source>
        <translation>Row %1</translation>
    </message>
    <message numerus="yes">
        <source>表头以上的 %n 行不导入。%1</source>
        <translation>
            <numerusform>The %n row above the headings is not imported. %1</numerusform>
            <numerusform>The %n rows above the headings are not imported. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>表格 (*.xlsx *.ods *.fods *.csv *.tsv *.txt);;所有文件 (*)</source>
        <translation>Spreadsheets (*.xlsx *.ods *.fods *.csv *.tsv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>%1（隐藏）</source>
        <translation>%1 (hidden)</translation>
    </message>
    <message>
        <source>%1%2</source>
        <extracomment>The summary, then what the reading left out</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>RosterRefusals</name>
    <message>
        <source>第 %1 行的姓名超过 %2 个字符，不像是姓名</source>
        <translation>the name in row %1 is longer than %2 characters and does not look like a name</translation>
    </message>
    <message>
        <source>它不是 Excel（.xlsx）、LibreOffice（.ods）表格，也不是 CSV 或文本文件</source>
        <translation>it is not an Excel (.xlsx) or LibreOffice (.ods) spreadsheet, nor a CSV or text file</translation>
    </message>
    <message>
        <source>它是旧版 Excel 文件（.xls）。请在 Excel 里另存为 .xlsx 再导入</source>
        <translation>it is an old Excel file (.xls). Please save it as .xlsx in Excel and import that</translation>
    </message>
    <message>
        <source>文件设有密码。请先在电子表格程序里取消密码、另存一份，再导入</source>
        <translation>the file has a password. Please remove the password in your spreadsheet program, save a copy and import that</translation>
    </message>
    <message>
        <source>文件已损坏，无法读出</source>
        <translation>the file is damaged and cannot be read</translation>
    </message>
    <message>
        <source>文件太大（超过 %1 MB），不像是一份名单</source>
        <translation>the file is too large (over %1 MB) to be a name list</translation>
    </message>
    <message>
        <source>文件的编码无法识别。请另存为 UTF-8 或 Unicode 文本再导入</source>
        <translation>the file&apos;s encoding is not recognized. Please save it as UTF-8 or Unicode text and import that</translation>
    </message>
    <message>
        <source>表格是空的，没有可导入的内容</source>
        <translation>the spreadsheet is empty; there is nothing to import</translation>
    </message>
    <message>
        <source>无法导入“%1”：%2</source>
        <translation>Cannot import “%1”: %2</translation>
    </message>
    <message>
        <source>文件打不开（%1）</source>
        <translation>the file cannot be opened (%1)</translation>
    </message>
    <message>
        <source>工作表“%1”超过 %2 行</source>
        <translation>the sheet “%1” has more than %2 rows</translation>
    </message>
    <message>
        <source>读取 Excel 和 LibreOffice 文件所需的 libzip 没有安装（Debian 软件包 libzip4）</source>
        <translation>libzip, which is needed to read Excel and LibreOffice files, is not installed (Debian package libzip4)</translation>
    </message>
    <message>
        <source>工作簿里的工作表超过 %1 个，不像是一份名单</source>
        <translation>the workbook has more than %1 sheets, too many for a name list</translation>
    </message>
    <message>
        <source>表格里的单元格超过 %1 个（各工作表合计），不像是一份名单</source>
        <translation>the file has more than %1 cells (all sheets together), too many for a name list</translation>
    </message>
    <message>
        <source>文件内部的层次嵌套超过 %1 层，不像是电子表格程序保存的表格</source>
        <translation>its contents nest more than %1 levels deep, which no spreadsheet program saves</translation>
    </message>
    <message>
        <source>它是二进制的 Excel 工作簿（.xlsb）。请在 Excel 里另存为 .xlsx 再导入</source>
        <translation>it is a binary Excel workbook (.xlsb). Please save it as .xlsx in Excel and import that</translation>
    </message>
    <message>
        <source>文件解压后超过 %1 MB，不像是一份名单</source>
        <translation>the file unpacks to more than %1 MB, too much to be a name list</translation>
    </message>
</context>
<context>
    <name>RosterSummary</name>
    <message numerus="yes">
        <source>表格里隐藏的 %n 行没有导入。</source>
        <translation>
            <numerusform>%n row hidden in the sheet was not imported.</numerusform>
            <numerusform>%n rows hidden in the sheet were not imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>这一列的 %n 个公式错误（如 #N/A）没有导入。</source>
        <translation>
            <numerusform>%n formula error (such as #N/A) in this column was not imported.</numerusform>
            <numerusform>%n formula errors (such as #N/A) in this column were not imported.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2</source>
        <extracomment>One sentence of the summary, then another</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ScreenReaderNotice</name>
    <message>
        <source>已撤销点名</source>
        <translation>Call taken back</translation>
    </message>
    <message>
        <source>已撤销点名，现在是：%1</source>
        <translation>Call taken back; now: %1</translation>
    </message>
    <message>
        <source>倒计时结束</source>
        <translation>Countdown over</translation>
    </message>
</context>
<context>
    <name>SpeechMessages</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>您勾选了“启用语音点名”，但windowns系统没有安装有语音库或语音引擎。</source>
        <translation>You turned on “Read names aloud”, but Windows has no voice or speech engine installed.</translation>
    </message>
    <message>
        <source>您勾选了“启用语音点名”，但windowns系统没有安装有语音库或语音引擎。可到官网：%1中的“技术支持”中下载语音库。</source>
        <translation>You turned on “Read names aloud”, but Windows has no voice or speech engine installed. You can download voices under “Technical support” on the website: %1</translation>
    </message>
    <message>
        <source>您勾选了“启用语音点名”，但系统中没有能朗读中文的语音库，或语音服务不能工作。请安装 speech-dispatcher 和 speech-dispatcher-espeak-ng 两个软件包（在终端中运行：sudo apt install speech-dispatcher speech-dispatcher-espeak-ng），语音库的说明见 Rolvex 的 README 中的“Speech”一节。</source>
        <translation>You turned on “Read names aloud”, but the system has no voice that can read Chinese, or the speech service does not work. Please install the two packages speech-dispatcher and speech-dispatcher-espeak-ng (in a terminal, run: sudo apt install speech-dispatcher speech-dispatcher-espeak-ng). Voices are explained in the “Speech” section of the Rolvex README.</translation>
    </message>
    <message>
        <source>您勾选了“启用语音点名”，但系统中没有能朗读中文的语音库，或语音服务不能工作。请安装 speech-dispatcher 和 speech-dispatcher-espeak-ng 两个软件包（在终端中运行：sudo apt install speech-dispatcher speech-dispatcher-espeak-ng），语音库的说明见 Rolvex 的 README 中的“Speech”一节。更多帮助见：%1</source>
        <translation>You turned on “Read names aloud”, but the system has no voice that can read Chinese, or the speech service does not work. Please install the two packages speech-dispatcher and speech-dispatcher-espeak-ng (in a terminal, run: sudo apt install speech-dispatcher speech-dispatcher-espeak-ng). Voices are explained in the “Speech” section of the Rolvex README. More help: %1</translation>
    </message>
    <message>
        <source>该语音库不能正常工作！可能该语音库不存在或语音引擎有问题。</source>
        <translation>This voice does not work! It may not exist, or the speech engine has a problem.</translation>
    </message>
    <message>
        <source>您勾选了“启用语音点名”，但语音服务 speech-dispatcher 没有应答（它已经安装，不需要再安装）。语音点名已关闭，可以在“其它设置”里重新勾选再试；如果一直这样，请注销后重新登录。</source>
        <translation>“Read names aloud” is ticked, but the speech service speech-dispatcher does not answer (it is installed; there is nothing to install). Speech is off now; tick it again in Options to try again. If this persists, log out and log in again.</translation>
    </message>
    <message>
        <source>语音库“%1”没有安装，现在按名字的文字自动选择。</source>
        <translation>The voice “%1” is not installed, so each name’s letters choose the voice.</translation>
    </message>
    <message>
        <source>汉字的名字由“%1”朗读。</source>
        <translation>Names in Chinese characters are read by “%1”.</translation>
    </message>
    <message>
        <source>拉丁字母的名字由“%1”朗读。</source>
        <translation>Names in Latin letters are read by “%1”.</translation>
    </message>
</context>
<context>
    <name>VoiceBox</name>
    <message>
        <source>正在读取语音库…</source>
        <translation>Reading voices…</translation>
    </message>
    <message>
        <source>自动（按名字的文字选择）</source>
        <translation>Automatic (by the letters of each name)</translation>
    </message>
</context>
<context>
    <name>VoicePreview</name>
    <message>
        <source>语音库</source>
        <extracomment>Spoken aloud as a sample of the chosen voice</extracomment>
        <translation>Voice sample</translation>
    </message>
</context>
</TS>
