<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
        <translation>The %1 and the %2 are set to the same key combination, so only the %2 works. In “Options”, please choose another combination for the %1.</translation>
    </message>
    <message>
        <source>%1被占用，请重设</source>
        <translation>The %1 is in use by another program. Please choose another combination.</translation>
    </message>
    <message>
        <source>随机点名全局热键</source>
        <translation>Call a name hotkey</translation>
    </message>
    <message>
        <source>显示或隐藏窗体全局热键</source>
        <translation>Show or hide the window hotkey</translation>
    </message>
    <message>
        <source>倒计时全局热键</source>
        <translation>Countdown hotkey</translation>
    </message>
    <message>
        <source>抽取多人全局热键</source>
        <translation>Pick several hotkey</translation>
    </message>
    <message>
        <source>撤销点名全局热键</source>
        <translation>Take back the call hotkey</translation>
    </message>
    <message>
        <source>无</source>
        <extracomment>No key combination set</extracomment>
        <translation>None</translation>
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
        <source>语音库“%1”没有安装，
现在改用“%2”朗读。</source>
        <translation>The voice “%1” is not installed,
so “%2” reads the names instead.</translation>
    </message>
    <message>
        <source>该语音库不能正常工作！可能该语音库不存在或语音引擎有问题。</source>
        <translation>This voice does not work! It may not exist, or the speech engine has a problem.</translation>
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
