#include "app/main_window.h"

#include "about/about_text.h"
#include "app/name_label.h"
#include "app/name_over_full_screen.h"
#include "app/window_modes.h"
#include "app/window_placement.h"
#include "core/app_error.h"
#include "core/font_size.h"
#include "core/settings_file.h"
#include "dialogs/error_box.h"
#include "dialogs/options_dialog.h"
#include "dialogs/pick_count_dialog.h"
#include "speech/voice_output.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <utility>

MainWindow::MainWindow(platform::Services &platform, QString directory, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_platform(platform)
    , m_directory(std::move(directory))
    , m_classes(m_directory)
    , m_nameLabel(new NameLabel(QStringLiteral("ready"), this))
    , m_countdownLabel(new QLabel(QStringLiteral("0"), this))
    , m_autoMinimize(m_options, [this] { m_platform.application->minimize(); })
    , m_rollCall({
          .nameLabel = *m_nameLabel,
          .options = m_options,
          .callStarting = [this] { beforeCall(); },
          .nameShown = [this](const QString &name) { nameShown(name); },
          .reportEmptyList = [this] { reportEmptyList(); },
          .roundChanged = [this] { saveRound(); },
      })
    , m_countdown({
          .countdownLabel = *m_countdownLabel,
          .nameLabel = *m_nameLabel,
          .options = m_options,
          .application = *platform.application,
          .sound = *platform.sound,
          .bringUp = [this] { bringUp(); },
          .commandGiven = [this] { m_autoMinimize.afterCountdownCommand(); },
      })
    , m_speaker(platform.speech, platform.voiceCache, *platform.messages,
                [this] { guarded([this] { speech::speechFailed(m_options, m_directory, *m_platform.messages); }); })
    , m_hotKeys({
          .service = *platform.hotkeys,
          .desktopShortcuts = *platform.desktopShortcuts,
          .atoms = *platform.atoms,
          .messages = *platform.messages,
          .application = *platform.application,
          .clickRollCall = [this] { m_callAction->trigger(); },
          .clickCountdown = [this] { m_countdownAction->trigger(); },
          .pickAgain = [this] { guarded([this] { pickAgain(); }); },
      })
    , m_history(historyFilePath())
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QString::fromUtf8(kCaption));
    // Coming back for a call must not take the keyboard from the program in front.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(473, 149);
    m_platform.messages->setMainWindow(this);
    placement::keepOnScreens(*this);

    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, toQColor(colors::clMaroon));
    setPalette(windowPalette);
    setAutoFillBackground(true);

    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setAlignment(Qt::AlignCenter);
    m_nameLabel->setAutoFillBackground(true);
    // The name fills the window whatever its size (see resizeEvent). No
    // layout: that would measure the name's large font before the window
    // first shows, and bound the window to the name's size.
    m_nameLabel->setGeometry(rect());

    m_countdownLabel->setObjectName(QStringLiteral("countdownLabel"));
    m_countdownLabel->setTextFormat(Qt::PlainText);
    m_countdownLabel->move(8, 8);
    m_countdownLabel->hide();
    m_modes = std::make_unique<WindowModes>(*this, *m_nameLabel);

    buildMenu();
    connect(m_nameLabel, &NameLabel::clicked, this, [this] { guarded([this] { m_rollCall.call(); }); });
    connect(m_nameLabel, &NameLabel::dragRequested, this, &MainWindow::dragWindow);
    connect(platform.hotkeys.get(), &platform::HotKeys::activated, this,
            [this](quint16 modifiers, quint16 key) { guarded([&] { m_hotKeys.onHotKey(modifiers, key); }); });
    connect(platform.hotkeys.get(), &platform::HotKeys::lost, this,
            [this](quint16 modifiers, quint16 key) { guarded([&] { m_hotKeys.onLost(modifiers, key); }); });
    connect(platform.desktopShortcuts.get(), &platform::DesktopShortcuts::activated, this,
            [this](const QString &id) { guarded([&] { m_hotKeys.onDesktopShortcut(id); }); });
    connect(platform.desktopShortcuts.get(), &platform::DesktopShortcuts::declined, this,
            [this] { guarded([this] { m_hotKeys.onDesktopDeclined(); }); });
    // Other programs' requests run the hotkeys' actions, by the same rules.
    connect(platform.remote.get(), &platform::RemoteControl::requested, this,
            [this](platform::RemoteAction action) { guarded([&] { m_hotKeys.act(static_cast<int>(action)); }); });

    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("menu"));
    const auto item = [this](const char *name, const char *caption, void (MainWindow::*handler)()) {
        QAction *action = m_menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    const auto toggle = [this](const char *name, const char *caption, void (MainWindow::*handler)(bool)) {
        QAction *action = m_menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, handler](bool checked) { guarded([this, handler, checked] { (this->*handler)(checked); }); });
        return action;
    };
    m_callAction = item("call", "点名", &MainWindow::callName);
    item("pick", "抽取多人…", &MainWindow::pickSeveral);
    m_countdownAction = item("countdown", "倒计时", &MainWindow::startOrExtendCountdown);
    item("nameList", "名单设置", &MainWindow::openNameListEditor);
    m_classMenu = m_menu->addMenu(QStringLiteral("班级"));
    m_classMenu->setObjectName(QStringLiteral("classes"));
    // Filled as it opens: sorting the class names loads the system's
    // collation, which showing the window does not need.
    connect(m_classMenu, &QMenu::aboutToShow, this, &MainWindow::refreshClassMenu);
    item("history", "点名记录", &MainWindow::openHistory);
    item("options", "其它设置", &MainWindow::openOptions);
    item("minimize", "最小化", &MainWindow::minimize);
    m_borderlessAction = toggle("borderless", "无边框", &MainWindow::setBorderless);
    m_transparentAction = toggle("transparent", "窗口透明", &MainWindow::setTransparent);
    m_menu->addSeparator();
    item("about", "关于", &MainWindow::showAbout);
    item("quit", "退出软件", &MainWindow::quit);
}

QString MainWindow::namesFilePath() const
{
    return m_classes.files(m_classes.current()).list;
}

// One checkable item per class, the current one checked.
void MainWindow::refreshClassMenu()
{
    m_classMenu->clear();
    delete m_classActions;
    m_classActions = new QActionGroup(m_classMenu);
    for (const QString &name : m_classes.names()) {
        QAction *action = m_classMenu->addAction(QString(name).replace(u'&', QStringLiteral("&&")));
        action->setData(name);
        action->setCheckable(true);
        m_classActions->addAction(action);
        connect(action, &QAction::triggered, this, [this, name] {
            guarded([this, &name] { switchClass(name); });
            checkCurrentClass(); // also when the switch was refused
        });
    }
    checkCurrentClass();
}

void MainWindow::checkCurrentClass()
{
    for (QAction *action : m_classActions->actions())
        action->setChecked(action->data().toString() == m_classes.current());
}

QString MainWindow::historyFilePath() const
{
    return m_classes.files(m_classes.current()).history;
}

QFont MainWindow::nameFont() const
{
    return m_nameLabel->font();
}

void MainWindow::setNameFont(const QFont &font)
{
    m_nameLabel->setFont(font);
}

void MainWindow::setNameFontSize(int points)
{
    m_nameFontSize = points;
    QFont font = m_nameLabel->font();
    setFontSize(font, points);
    m_nameLabel->setFont(font);
}

void MainWindow::setNameFontColor(const QString &colorText)
{
    m_nameFontColor = colorText;
    const ColorValue color =
        textToColor(colorText).value_or(*textToColor(QString::fromUtf8(key::labelfontcolor.defaultValue)));
    QPalette labelPalette = m_nameLabel->palette();
    labelPalette.setColor(QPalette::WindowText, toQColor(color));
    m_nameLabel->setPalette(labelPalette);
}

void MainWindow::setNameBackColor(ColorValue color)
{
    m_nameBackColor = color;
    QPalette labelPalette = m_nameLabel->palette();
    labelPalette.setColor(QPalette::Window, toQColor(color));
    m_nameLabel->setPalette(labelPalette);
}

void MainWindow::readWindowSettings(const SettingsFile &file)
{
    std::optional<QPoint> storedPosition;
    if (file.holds(key::formleft) || file.holds(key::formtop))
        storedPosition = QPoint(file.readInt(key::formleft), file.readInt(key::formtop));
    placement::placeAtStart(*this, storedPosition, QSize(file.readInt(key::formwidth), file.readInt(key::formheight)),
                            QSize(key::formwidth.defaultValue, key::formheight.defaultValue));

    QFont font = m_nameLabel->font();
    font.setBold(true);
    font.setFamily(file.readText(key::labelfontname));
    m_nameLabel->setFont(font);
    setNameFontSize(file.readInt(key::labelfontsize));
    setNameFontColor(file.readText(key::labelfontcolor));
    setNameBackColor(file.readColor(key::backcolor));

    m_borderlessAction->setChecked(file.readBool(key::BorderStyleNone));
    m_transparentAction->setChecked(file.readBool(key::FormTransparent));
}

void MainWindow::readOptions(const SettingsFile &file)
{
    m_options.speakNames = file.readBool(key::cantts);
    m_options.listOrder = file.readBool(key::shunxu);
    m_options.keepRound = file.readBool(key::keepround);
    m_pickCount = file.readInt(key::pickcount);
    m_options.recordHistory = file.readBool(key::savehistory);
    m_options.voiceName = file.readText(key::ttsname);
    m_autoMinimize.setDelaySeconds(file.readInt(key::mintime));
    m_options.minimizeAfterCall = file.readBool(key::canautomin);
    m_options.minimizeAfterStart = file.readBool(key::softautomin);
    m_options.flashBeforeCall = file.readBool(key::canrun);
    m_options.countdownEndSound = file.readBool(key::canplaywav);
}

void MainWindow::startUp()
{
    hotkeys::HotKeys hotkeys{};
    guarded([this, &hotkeys] {
        const SettingsFile file = openSettings(m_directory);
        readWindowSettings(file);
        readOptions(file);
        for (std::size_t i = 0; i < hotkeys.size(); ++i) {
            hotkeys[i].key = static_cast<std::uint16_t>(file.readInt(key::kHotKeys[i].key));
            hotkeys[i].modifiers = static_cast<std::uint16_t>(file.readInt(key::kHotKeys[i].shift));
        }
    });

    guarded([this] { m_classes.read(); });
    enterCurrentClass();

    applyTransparency();
    m_modes->setBorderless(m_borderlessAction->isChecked());
    m_hotKeys.registerAll(hotkeys);
    m_autoMinimize.start();
}

// Once the window shows: the session bus is no part of showing it.
void MainWindow::takeRequests()
{
    if (m_platform.remote->listen() != platform::RemoteControl::Offer::NameTaken)
        return;
    // A second copy has been told of its hotkeys; requests go to the first.
    // Its minimise counts from the message's end, as the window's own
    // minimise after start-up counts from its start.
    m_autoMinimize.holdBack();
    m_platform.messages->plainMessage(
        QStringLiteral("Rolvex 已经在运行：rolvex --call、--toggle 和 --countdown 只对先打开的那个 Rolvex 起作用。"));
    m_autoMinimize.start();
}

void MainWindow::writeWindowState()
{
    SettingsFile file = openSettings(m_directory);
    file.writeInt(key::formwidth.name, width());
    file.writeInt(key::formheight.name, height());
    file.writeInt(key::formleft.name, x());
    file.writeInt(key::formtop.name, y());
    file.writeInt(key::labelfontsize.name, m_nameFontSize);
    file.writeText(key::labelfontname.name, m_nameLabel->font().family());
    file.writeText(key::labelfontcolor.name, m_nameFontColor);
    file.writeText(key::backcolor.name, colorToText(m_nameBackColor));
    file.writeBool(key::BorderStyleNone.name, m_borderlessAction->isChecked());
    file.writeBool(key::FormTransparent.name, m_transparentAction->isChecked());
}

// Calls from the current class: its list, and its round where it was left,
// in this run or (with the round kept) in an earlier one.
void MainWindow::enterCurrentClass()
{
    m_history = history::CallRecorder(historyFilePath());
    // A first start has no list: the offer to make one (after the window
    // shows) says all there is to say.
    m_listMissing = !QFileInfo::exists(namesFilePath());
    guarded([this] { m_classRounds.enterCurrentClass(); });
}

void MainWindow::switchClass(const QString &name)
{
    if (!m_classRounds.leaveFor(name))
        return;
    enterCurrentClass();
    m_nameLabel->setText(QStringLiteral("ready"));
}

// The current class's files have moved with its name; its round goes on.
void MainWindow::classRenamed()
{
    m_classRounds.currentRenamed();
    m_history = history::CallRecorder(historyFilePath());
    refreshClassMenu();
}

void MainWindow::shutDown()
{
    if (m_closed)
        return;
    m_closed = true;
    // A refused write is shown; the program still ends.
    guarded([this] { writeWindowState(); });
    m_rollCall.clear();
    m_hotKeys.unregisterAll();
}

void MainWindow::callName()
{
    m_rollCall.call();
}

void MainWindow::pickSeveral()
{
    const auto listSize = static_cast<int>(m_rollCall.names().size());
    if (listSize < 2) {
        if (listSize == 0)
            reportEmptyList();
        else
            m_platform.messages->plainMessage(QStringLiteral("名单里只有一个名字，请用“点名”。"));
        return;
    }
    if (m_rollCall.isFlashing())
        return;
    int chosen = 0;
    runDialog([&] {
        auto dialog = std::make_unique<PickCountDialog>(m_pickCount, listSize, this);
        connect(dialog.get(), &QDialog::accepted, this, [&chosen, d = dialog.get()] { chosen = d->count(); });
        return dialog;
    });
    if (chosen < 2)
        return;
    m_pickCount = chosen;
    m_rollCall.pick(chosen);
    // Remembered for the next start; a refused write is told after the pick.
    openSettings(m_directory).writeInt(key::pickcount.name, chosen);
}

void MainWindow::pickAgain()
{
    if (m_rollCall.names().size() < 2) {
        pickSeveral(); // says why nothing is called
        return;
    }
    m_rollCall.pick(m_pickCount);
}

void MainWindow::beforeCall()
{
    if (m_countdown.isRunning())
        m_countdown.cancel();
    m_autoMinimize.cancel();
    bringUp();
}

// Above a full-screen window of another program, which the window manager
// may keep above the window, the name shows in a window of its own.
void MainWindow::bringUp()
{
    m_platform.application->restore();
    const std::optional<QRect> fullScreen = m_platform.fullScreenFront->bringAbove(*this);
    if (!fullScreen) {
        if (m_overFullScreen)
            m_overFullScreen->withdraw();
        return;
    }
    if (!m_overFullScreen) {
        m_overFullScreen = std::make_unique<NameOverFullScreen>(*this);
        connect(m_overFullScreen.get(), &NameOverFullScreen::clicked, this,
                [this] { guarded([this] { callName(); }); });
    }
    m_overFullScreen->showOver(*fullScreen);
}

void MainWindow::nameShown(const QString &name)
{
    // The names of a pick are read in turn, as a list is read aloud.
    if (m_options.speakNames)
        m_speaker.speak(QString(name).replace(u'\n', QStringLiteral("，")), m_options.voiceName);
    m_autoMinimize.afterName();
    // Each name of a pick is recorded. A history that cannot be written is
    // told; the call has happened.
    if (m_options.recordHistory)
        guarded([this, &name] {
            const QDateTime now = QDateTime::currentDateTime();
            for (const QString &called : name.split(u'\n'))
                m_history.record(now, called);
        });
}

void MainWindow::startOrExtendCountdown()
{
    // The countdown waits for a running call's flash.
    if (!m_rollCall.isFlashing())
        m_countdown.startOrExtend();
}

void MainWindow::openNameListEditor()
{
    runDialog([this] { return std::make_unique<NameListEditor>(nameListEditorContext()); });
}

NameListEditor::Context MainWindow::nameListEditorContext()
{
    return {
        .parent = *this,
        .classes = m_classes,
        .rollCall = m_rollCall,
        .messages = *m_platform.messages,
        .switchClass =
            [this](const QString &name) {
                switchClass(name);
                refreshClassMenu();
            },
        .classRenamed = [this] { classRenamed(); },
    };
}

void MainWindow::openHistory()
{
    runDialog([this] { return std::make_unique<HistoryDialog>(historyDialogContext()); });
}

HistoryDialog::Context MainWindow::historyDialogContext()
{
    return {*this, historyFilePath(), m_rollCall.names().toStringList(), *m_platform.messages};
}

void MainWindow::openOptions()
{
    runDialog([this] { return std::make_unique<OptionsDialog>(static_cast<OptionsHost &>(*this)); });
}

void MainWindow::minimize()
{
    m_platform.application->minimize();
}

void MainWindow::showAbout()
{
    m_platform.messages->messageBox(about::aboutText(), QStringLiteral("关于"));
}

void MainWindow::quit()
{
    close();
}

void MainWindow::setBorderless(bool borderless)
{
    m_modes->setBorderless(borderless);
}

void MainWindow::setTransparent(bool transparent)
{
    m_modes->setTransparent(transparent);
}

// The key colour is always the window's own background colour, read anew
// each time the shape is made.
void MainWindow::applyTransparency()
{
    setTransparent(m_transparentAction->isChecked());
}

void MainWindow::dragWindow(const QPoint &fromGlobalPos, const QPoint &toGlobalPos)
{
    m_modes->drag(fromGlobalPos, toGlobalPos);
}

bool MainWindow::applyOptions(const OptionsChange &change)
{
    // The hotkeys are the one part another program can refuse: they are
    // tried first, so that a refusal, with the dialog left open, has written
    // and changed nothing, and closing the dialog then discards it all.
    if (!m_hotKeys.reregisterAll(change.hotkeys))
        return false;
    const Options &wanted = change.options;
    SettingsFile file = openSettings(m_directory);
    if (!wanted.voiceName.isEmpty()) {
        file.writeText(key::ttsname.name, wanted.voiceName);
        m_options.voiceName = wanted.voiceName;
    }
    // Unticked, speech goes off also when no voice is selected.
    file.writeBool(key::cantts.name, wanted.speakNames);
    m_options.speakNames = wanted.speakNames;
    file.writeText(key::mintime.name, change.minimizeSecondsText);
    file.writeBool(key::canautomin.name, wanted.minimizeAfterCall);
    file.writeBool(key::softautomin.name, wanted.minimizeAfterStart);
    file.writeBool(key::canrun.name, wanted.flashBeforeCall);
    file.writeBool(key::shunxu.name, wanted.listOrder);
    // Off, as it is by default, it leaves set.ini as it was.
    if (wanted.recordHistory || file.holds(key::savehistory))
        file.writeBool(key::savehistory.name, wanted.recordHistory);
    m_options.recordHistory = wanted.recordHistory;

    m_autoMinimize.setDelaySeconds(change.minimizeSeconds);
    m_options.minimizeAfterCall = wanted.minimizeAfterCall;
    m_options.flashBeforeCall = wanted.flashBeforeCall;
    // A new order starts a new round in every class; any other change
    // leaves the rounds being called alone, so that no name comes twice in
    // one.
    if (m_options.listOrder != wanted.listOrder) {
        m_options.listOrder = wanted.listOrder;
        m_classRounds.beginNewRounds();
    }
    // Stored only once asked for, so that set.ini stays as it was for
    // everyone who never ticks it; the saved round goes with the option.
    if (wanted.keepRound || file.holds(key::keepround))
        file.writeBool(key::keepround.name, wanted.keepRound);
    if (m_options.keepRound != wanted.keepRound) {
        m_options.keepRound = wanted.keepRound;
        if (wanted.keepRound)
            m_classRounds.saveAll();
        else
            m_classRounds.forgetSaved();
    }

    writeHotKeys(file, change.hotkeys);

    if (!m_transparentAction->isChecked()) {
        setNameBackColor(change.backColor);
        QPalette windowPalette = palette();
        windowPalette.setColor(QPalette::Window, toQColor(change.backColor));
        setPalette(windowPalette);
    }
    applyTransparency();
    return true;
}

// The combinations now in force.
void MainWindow::writeHotKeys(SettingsFile &file, const hotkeys::HotKeys &inForce)
{
    for (std::size_t i = 0; i < inForce.size(); ++i) {
        // A hotkey that was never set (抽取多人's at first) adds no keys to
        // set.ini; one turned off is written, as 0, over the key its
        // absence would give.
        if (inForce[i].key == 0 && !file.holds(key::kHotKeys[i].key) && key::kHotKeys[i].key.defaultValue == 0)
            continue;
        file.writeInt(key::kHotKeys[i].key.name, inForce[i].key);
        file.writeInt(key::kHotKeys[i].shift.name, inForce[i].modifiers);
    }
}

void MainWindow::runDialog(const std::function<std::unique_ptr<QDialog>()> &createDialog)
{
    m_autoMinimize.holdBack();
    m_rollCall.pauseFlash();
    if (m_countdown.isRunning()) {
        m_countdown.cancel();
        m_nameLabel->setText(QStringLiteral("ready"));
    }
    std::unique_ptr<QDialog> dialog = createDialog();
    dialog->exec();
    m_autoMinimize.resume();
}

void MainWindow::reportEmptyList()
{
    m_platform.messages->plainMessage(
        QStringLiteral(
            "名单是空的，没有可以点的名字。\n请在窗口上点右键，选择“名单设置”，每行输入一个名字后点“保存”。\n名单文件：%1")
            .arg(QDir::toNativeSeparators(namesFilePath())));
}

// With the round kept, what a call or a new round changed is saved at once.
// A folder that refuses it is told once a run, after the name shows; the
// calls go on, unsaved.
void MainWindow::saveRound()
{
    try {
        m_classRounds.saveCurrent();
    } catch (const AppError &error) {
        if (std::exchange(m_roundSaveFailed, true))
            return;
        QTimer::singleShot(0, this, [this, text = error.text()] { m_platform.messages->errorBox(text); });
    }
}

// A first start has no list yet: the editor is offered over the window.
void MainWindow::offerNewList()
{
    const QString text =
        QStringLiteral(
            "还没有名单。现在创建名单吗？\n选“是”将打开“名单设置”：每行输入一个名字，然后点“保存”。\n名单文件：%1")
            .arg(QDir::toNativeSeparators(namesFilePath()));
    if (m_platform.messages->question(text))
        openNameListEditor();
}

void MainWindow::guarded(const std::function<void()> &handler)
{
    ::guarded(*m_platform.messages, handler);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    QTimer::singleShot(0, this, &MainWindow::takeRequests);
    if (m_listMissing)
        QTimer::singleShot(0, this, &MainWindow::offerNewList);
    if (m_options.speakNames)
        m_speaker.getReady(m_options.voiceName);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_nameLabel->setGeometry(rect());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    shutDown();
    event->accept();
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    m_menu->popup(event->globalPos());
}
