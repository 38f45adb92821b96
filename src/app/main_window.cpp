#include "app/main_window.h"

#include "about/about_text.h"
#include "app/name_label.h"
#include "app/name_over_full_screen.h"
#include "app/palette_color.h"
#include "app/translations.h"
#include "app/window_modes.h"
#include "app/window_placement.h"
#include "core/options_file.h"
#include "dialogs/absence_dialog.h"
#include "dialogs/dialog_placement.h"
#include "dialogs/error_box.h"
#include "dialogs/pick_count_dialog.h"
#include "speech/voice_output.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QTimer>

#include <utility>

MainWindow::MainWindow(platform::Services &platform, QString directory, Clock &clock)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_platform(platform)
    , m_clock(clock)
    , m_directory(std::move(directory))
    , m_screenReader(*this)
    , m_nameArea(*this)
    , m_autoMinimize(m_options, clock, [this] { m_platform.application->minimize(); })
    , m_takenBackNotice(clock, [this](const QString &text) { m_nameArea.showNames(text); })
    , m_rollCall({
          .options = m_options,
          .clock = clock,
          .callStarting =
              [this] {
                  beforeCall();
                  refreshUndo(); // a flash may have begun
              },
          .flashShown = [this](const QString &names) { m_nameArea.showNames(names); },
          .nameShown = [this](const QString &name) { nameShown(name); },
          .reportEmptyList = [this] { reportEmptyList(); },
          .reportAllAbsent = [this] { reportAllAbsent(); },
          .roundChanged =
              [this] {
                  m_session.saveRound();
                  refreshUndo();
              },
          .callTakenBack = [this](const QString &takenBack,
                                  const std::optional<QString> &shownBefore) { callTakenBack(takenBack, shownBefore); },
          .flashCancelled =
              [this](const std::optional<QString> &shownBefore) {
                  showAgain(shownBefore);
                  refreshUndo();
              },
      })
    , m_session(m_directory, m_rollCall, m_options, clock,
                {
                    .classChanged =
                        [this] {
                            m_takenBackNotice.cancel();
                            m_nameArea.showReady();
                            refreshUndo();
                            showClassInTitle();
                        },
                    .listUnread = [this](const QString &text) { m_platform.messages->errorBox(text); },
                    // After the name shows.
                    .roundSaveRefused =
                        [this](const QString &text) {
                            QTimer::singleShot(0, this, [this, text] { m_platform.messages->errorBox(text); });
                        },
                })
    , m_countdown({
          .options = m_options,
          .clock = clock,
          .application = *platform.application,
          .sound = *platform.sound,
          .showSeconds = [this](int secondsLeft) { m_nameArea.showSeconds(secondsLeft); },
          .hideSeconds = [this] { m_nameArea.hideSeconds(); },
          .clearName = [this] { m_nameArea.clearName(); },
          .showReady =
              [this] {
                  m_nameArea.showReady();
                  m_screenReader.sayCountdownEnd();
              },
          .bringUp = [this] { bringUp(); },
          .commandGiven = [this] { m_autoMinimize.afterCountdownCommand(); },
      })
    , m_speaker(platform.speech, platform.voiceCache, *platform.messages,
                [this](bool serviceSilent) {
                    guarded([this, serviceSilent] {
                        speech::speechFailed(m_options, m_directory, *m_platform.messages, serviceSilent);
                    });
                })
    , m_hotKeys({
          .service = *platform.hotkeys,
          .desktopShortcuts = *platform.desktopShortcuts,
          .atoms = *platform.atoms,
          .messages = *platform.messages,
          .application = *platform.application,
          .clickRollCall = [this] { m_callAction->trigger(); },
          .clickCountdown = [this] { m_countdownAction->trigger(); },
          .pickAgain = [this] { guarded([this] { pickAgain(); }); },
          .clickUndo = [this] { m_undoAction->trigger(); },
      })
    , m_listArrival({
          .listPath = [this] { return m_session.listPath(); },
          .enter = [this](const std::function<rollcall::NameList()> &read) { enterFirstClass(read); },
          .showWaiting =
              [this](bool waiting) {
                  if (waiting)
                      m_nameArea.showReadingList();
                  else
                      m_nameArea.hideReadingList();
              },
      })
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QString::fromUtf8(kCaption));
    // At start the window takes the keyboard, as a program just started does
    // (KWin marks a new window shown without it as asking for attention); a
    // call brings it back without (ApplicationWindow::restore).
    resize(473, 149);
    m_platform.messages->setMainWindow(this);
    placement::keepOnScreens(*this);

    setPaletteColor(*this, QPalette::Window, toQColor(colors::clMaroon));
    setAutoFillBackground(true);

    m_nameArea.fillWindow();
    m_modes = std::make_unique<WindowModes>(*this, m_nameArea.nameLabel());

    buildMenu();
    connect(&m_nameArea.nameLabel(), &NameLabel::clicked, this, [this] { callName(); });
    connect(&m_nameArea.nameLabel(), &NameLabel::dragRequested, this, &MainWindow::dragWindow);
    connect(platform.hotkeys.get(), &platform::HotKeys::activated, this,
            [this](quint16 modifiers, quint16 key) { guarded([&] { m_hotKeys.onHotKey(modifiers, key); }); });
    connect(platform.hotkeys.get(), &platform::HotKeys::lost, this,
            [this](quint16 modifiers, quint16 key) { guarded([&] { m_hotKeys.onLost(modifiers, key); }); });
    connect(platform.desktopShortcuts.get(), &platform::DesktopShortcuts::activated, this,
            [this](const QString &id) { guarded([&] { m_hotKeys.onDesktopShortcut(id); }); });
    connect(platform.desktopShortcuts.get(), &platform::DesktopShortcuts::declined, this,
            [this] { guarded([this] { m_hotKeys.onDesktopDeclined(); }); });
    // Other programs' requests run the hotkeys' actions, by the same rules.
    connect(platform.remote.get(), &platform::RemoteControl::requested, this, [this](platform::RemoteAction action) {
        guarded([&] {
            if (action == platform::RemoteAction::ShowWindow)
                showToTheTeacher();
            else
                m_hotKeys.act(hotkeys::hotKeyOf(action));
        });
    });

    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("menu"));
    const auto item = [this](const char *name, const char *caption, void (MainWindow::*handler)()) {
        QAction *action = m_menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        m_menuCaptions.append({action, caption});
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    const auto toggle = [this](const char *name, const char *caption, void (MainWindow::*handler)(bool)) {
        QAction *action = m_menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        m_menuCaptions.append({action, caption});
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, handler](bool checked) { guarded([this, handler, checked] { (this->*handler)(checked); }); });
        return action;
    };
    m_callAction = item("call", QT_TR_NOOP("点名"), &MainWindow::callName);
    item("pick", QT_TR_NOOP("抽取多人…"), &MainWindow::pickSeveral);
    m_undoAction = item("undo", QT_TR_NOOP("撤销点名"), &MainWindow::undoCall);
    refreshUndo();
    m_countdownAction = item("countdown", QT_TR_NOOP("倒计时"), &MainWindow::startOrExtendCountdown);
    item("nameList", QT_TR_NOOP("名单设置"), &MainWindow::openNameListEditor);
    m_classMenu = m_menu->addMenu(QString());
    m_classMenu->setObjectName(QStringLiteral("classes"));
    // Filled as it opens: sorting the class names loads the system's
    // collation, which showing the window does not need.
    connect(m_classMenu, &QMenu::aboutToShow, this, &MainWindow::refreshClassMenu);
    m_absenceAction = item("absences", nullptr, &MainWindow::openAbsences); // captioned with its count
    connect(m_menu, &QMenu::aboutToShow, this, &MainWindow::showAbsentCount);
    item("history", QT_TR_NOOP("点名记录"), &MainWindow::openHistory);
    item("options", QT_TR_NOOP("其它设置"), &MainWindow::openOptions);
    item("minimize", QT_TR_NOOP("最小化"), &MainWindow::minimize);
    m_borderlessAction = toggle("borderless", QT_TR_NOOP("无边框"), &MainWindow::setBorderless);
    m_transparentAction = toggle("transparent", QT_TR_NOOP("窗口透明"), &MainWindow::setTransparent);
    m_menu->addSeparator();
    item("about", QT_TR_NOOP("关于"), &MainWindow::showAbout);
    item("quit", QT_TR_NOOP("退出软件"), &MainWindow::quit);
    // Captioned by applyLanguage, once start-up has read the language.
}

// The menu's texts in the language in force, at start-up and at each
// change of language.
void MainWindow::translateMenu()
{
    m_menu->setAccessibleName(tr("右键菜单"));
    for (const auto &[action, caption] : std::as_const(m_menuCaptions)) {
        if (caption)
            action->setText(tr(caption));
    }
    m_classMenu->setTitle(tr("班级"));
    // A popup's name is its window title, which a submenu's title is not.
    m_classMenu->setAccessibleName(m_classMenu->title());
    showAbsentCount();
}

void MainWindow::applyLanguage(const LanguageChoice &choice)
{
    const Language language = languageInForce(choice);
    installTranslations(language);
    m_speaker.setLanguage(language);
    translateMenu();
    m_nameArea.translate();
}

// One checkable item per class, the current one checked.
void MainWindow::refreshClassMenu()
{
    m_classMenu->clear();
    delete m_classActions;
    m_classActions = new QActionGroup(m_classMenu);
    for (const QString &name : m_session.classes().names()) {
        QAction *action = m_classMenu->addAction(QString(name).replace(u'&', QStringLiteral("&&")));
        action->setData(name);
        action->setCheckable(true);
        m_classActions->addAction(action);
        connect(action, &QAction::triggered, this, [this, name] {
            whenListIn([this, name] { m_session.switchTo(name); });
            checkCurrentClass(); // also when the switch was refused
        });
    }
    checkCurrentClass();
}

void MainWindow::checkCurrentClass()
{
    for (QAction *action : m_classActions->actions())
        action->setChecked(action->data().toString() == m_session.current());
}

void MainWindow::readWindowSettings(const WindowState &state)
{
    placement::placeAtStart(*this, state.position, state.size, OptionsFile::defaultWindowSize());

    QFont font = m_nameArea.nameFont();
    font.setBold(true);
    font.setFamily(state.fontName);
    m_nameArea.setNameFont(font);
    m_nameArea.setNameFontSize(state.fontSize);
    m_nameArea.setNameFontColor(state.fontColor);
    m_nameArea.setNameBackColor(state.backColor);

    m_borderlessAction->setChecked(state.borderless);
    m_transparentAction->setChecked(state.transparent);
}

void MainWindow::startUp()
{
    HotKeyCombinations hotkeys{};
    bool settingsRefused = false;
    guarded([this, &hotkeys, &settingsRefused] {
        const OptionsFile file(m_directory);
        readWindowSettings(file.readWindowState());
        const StoredOptions stored = file.read();
        m_options = stored.options;
        m_nameArea.setGrowsWithWindow(m_options.nameGrowsWithWindow);
        m_autoMinimize.setDelaySeconds(stored.minimizeSeconds);
        hotkeys = stored.hotkeys;
        m_pickCount = file.readPickCount();
        settingsRefused = !file.refusal().isEmpty();
    });
    applyLanguage(m_options.language);
    // Told in the language now in force; start-up goes on with the defaults.
    if (settingsRefused)
        m_platform.messages->errorBox(OptionsFile(m_directory).refusal());

    guarded([this] { m_session.readClasses(); });
    // The current class's list is read once the window shows.
    showClassInTitle();

    applyTransparency();
    m_modes->setBorderless(m_borderlessAction->isChecked());
    m_hotKeys.registerAll(hotkeys);
    m_autoMinimize.start();
}

void MainWindow::enterFirstClass(const std::function<rollcall::NameList()> &read)
{
    guarded([this, &read] { m_session.enterCurrentClass(read); });
    refreshUndo();
    // A first start has no list: the offer to make one says all there is to
    // say.
    if (m_shown && m_session.listMissing())
        QTimer::singleShot(0, this, &MainWindow::offerNewList);
}

void MainWindow::whenListIn(std::function<void()> handler)
{
    m_listArrival.whenIn([this, handler = std::move(handler)] { guarded(handler); });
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
        tr("Rolvex 已经在运行：rolvex --call、--toggle 和 --countdown 只对先打开的那个 Rolvex 起作用。"));
    m_autoMinimize.start();
}

void MainWindow::writeWindowState()
{
    OptionsFile(m_directory)
        .writeWindowState({
            .position = pos(),
            .size = size(),
            .fontName = m_nameArea.nameFont().family(),
            .fontSize = m_nameArea.nameFontSize(),
            .fontColor = m_nameArea.nameFontColor(),
            .backColor = m_nameArea.nameBackColor(),
            .borderless = m_borderlessAction->isChecked(),
            .transparent = m_transparentAction->isChecked(),
        });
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
    whenListIn([this] { m_rollCall.call(); });
}

void MainWindow::pickSeveral()
{
    whenListIn([this] { pickFromDialog(); });
}

void MainWindow::pickFromDialog()
{
    const auto listSize = static_cast<int>(m_rollCall.presentCount());
    if (listSize < 2) {
        if (m_rollCall.names().isEmpty())
            reportEmptyList();
        else if (listSize == 0)
            reportAllAbsent();
        else if (m_rollCall.names().size() == 1)
            m_platform.messages->plainMessage(tr("名单里只有一个名字，请用“点名”。"));
        else
            m_platform.messages->plainMessage(tr("今天只有一人到场，请用“点名”。"));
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
    OptionsFile(m_directory).writePickCount(chosen);
}

void MainWindow::pickAgain()
{
    whenListIn([this] {
        if (m_rollCall.presentCount() < 2) {
            pickFromDialog(); // says why nothing is called
            return;
        }
        m_rollCall.pick(m_pickCount);
    });
}

void MainWindow::undoCall()
{
    whenListIn([this] { m_rollCall.undo(); });
}

// What was taken back shows for a moment; then the call before shows again
// as a call shows it (the countdown stops, the window comes up, the
// minimise is armed), but is neither read aloud nor recorded again.
void MainWindow::callTakenBack(const QString &takenBack, const std::optional<QString> &shownBefore)
{
    beforeCall();
    m_takenBackNotice.show(takenBack, [this, shownBefore] { showAgain(shownBefore); });
    m_screenReader.sayTakenBack(shownBefore);
    guarded([this] { m_session.takeBackCall(); });
}

void MainWindow::showAgain(const std::optional<QString> &shownBefore)
{
    if (!shownBefore) {
        m_nameArea.showReady();
    } else {
        m_nameArea.showNames(*shownBefore);
        m_autoMinimize.afterName();
    }
}

void MainWindow::refreshUndo()
{
    m_undoAction->setEnabled(m_rollCall.canUndo());
}

void MainWindow::beforeCall()
{
    m_takenBackNotice.cancel();
    if (m_countdown.isRunning())
        m_countdown.cancel();
    m_autoMinimize.cancel();
    bringUp();
}

// Started again by the teacher, who wants to use the window.
void MainWindow::showToTheTeacher()
{
    // Not the application's restore, which leaves the keyboard where it is.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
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
        m_overFullScreen = std::make_unique<NameOverFullScreen>(*this, *m_platform.fullScreenFront, m_clock);
        connect(m_overFullScreen.get(), &NameOverFullScreen::clicked, this,
                [this] { guarded([this] { callName(); }); });
        connect(m_overFullScreen.get(), &NameOverFullScreen::menuRequested, m_menu,
                [this](const QPoint &globalPos) { m_menu->popup(globalPos); });
    }
    m_overFullScreen->showOver(*fullScreen);
}

void MainWindow::nameShown(const QString &name)
{
    m_nameArea.showNames(name);
    m_screenReader.sayCalled(name);
    if (m_options.speakNames)
        m_speaker.speak(readAloud(name), m_options.voiceName);
    m_autoMinimize.afterName();
    // A history that cannot be written is told; the call has happened.
    guarded([this, &name] { m_session.recordCall(name); });
}

void MainWindow::startOrExtendCountdown()
{
    // The countdown waits for a running call's flash.
    if (!m_rollCall.isFlashing())
        m_countdown.startOrExtend();
}

void MainWindow::openNameListEditor()
{
    whenListIn([this] {
        runDialog([this] { return std::make_unique<NameListEditor>(nameListEditorContext()); });
        showClassInTitle(); // the class may have been renamed there
    });
}

// With more than one class, the teacher sees which one is being called
// beside the caption.
void MainWindow::showClassInTitle()
{
    const QString caption = QString::fromUtf8(kCaption);
    setWindowTitle(m_session.classes().count() > 1 ? QStringLiteral("%1 - %2").arg(caption, m_session.current())
                                                   : caption);
}

NameListEditor::Context MainWindow::nameListEditorContext()
{
    m_listArrival.bringIn();
    return {.parent = *this, .session = m_session, .messages = *m_platform.messages};
}

void MainWindow::openHistory()
{
    whenListIn([this] { runDialog([this] { return std::make_unique<HistoryDialog>(historyDialogContext()); }); });
}

HistoryDialog::Context MainWindow::historyDialogContext()
{
    m_listArrival.bringIn();
    return {*this, m_session.historyPath(), m_rollCall.names().toStringList(), *m_platform.messages};
}

void MainWindow::openOptions()
{
    whenListIn([this] { runDialog([this] { return std::make_unique<OptionsDialog>(optionsDialogContext()); }); });
}

OptionsDialog::Context MainWindow::optionsDialogContext()
{
    m_listArrival.bringIn();
    return {
        .parent = *this,
        .settingsDirectory = m_directory,
        .messages = *m_platform.messages,
        .speaker = m_speaker,
        .nameFont = m_nameArea,
        .backColor = m_nameArea.nameBackColor(),
        .languages = languageOffers(),
        .apply = [this](const OptionsDialog::Change &change) { return applyOptions(change); },
    };
}

void MainWindow::minimize()
{
    m_platform.application->minimize();
}

void MainWindow::showAbout()
{
    m_platform.messages->messageBox(about::aboutText(), tr("关于"));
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

bool MainWindow::applyOptions(const OptionsDialog::Change &change)
{
    // The hotkeys are the one part another program can refuse: they are
    // tried first, so that a refusal, with the dialog left open, has written
    // and changed nothing, and closing the dialog then discards it all.
    if (!m_hotKeys.reregisterAll(change.stored.hotkeys))
        return false;
    OptionsFile(m_directory).write(change.stored);

    const Options &wanted = change.stored.options;
    m_options.voiceName = wanted.voiceName;
    m_options.speakNames = wanted.speakNames;
    m_options.recordHistory = wanted.recordHistory;
    m_autoMinimize.setDelaySeconds(change.stored.minimizeSeconds);
    m_options.minimizeAfterCall = wanted.minimizeAfterCall;
    m_options.flashBeforeCall = wanted.flashBeforeCall;
    m_options.nameGrowsWithWindow = wanted.nameGrowsWithWindow;
    m_nameArea.setGrowsWithWindow(wanted.nameGrowsWithWindow);
    // A new order starts a new round in every class; any other change
    // leaves the rounds being called alone, so that no name comes twice in
    // one.
    if (m_options.listOrder != wanted.listOrder) {
        m_options.listOrder = wanted.listOrder;
        m_session.beginNewRounds();
    }
    // The saved round goes with the option.
    if (m_options.keepRound != wanted.keepRound) {
        m_options.keepRound = wanted.keepRound;
        if (wanted.keepRound)
            m_session.keepRounds();
        else
            m_session.forgetRounds();
    }

    if (m_options.language != wanted.language) {
        m_options.language = wanted.language;
        applyLanguage(wanted.language);
    }

    if (!m_transparentAction->isChecked()) {
        m_nameArea.setNameBackColor(change.backColor);
        setPaletteColor(*this, QPalette::Window, toQColor(change.backColor));
    }
    applyTransparency();
    return true;
}

void MainWindow::runDialog(const std::function<std::unique_ptr<QDialog>()> &createDialog)
{
    m_autoMinimize.holdBack();
    m_rollCall.pauseFlash();
    refreshUndo();
    if (m_countdown.isRunning()) {
        m_countdown.cancel();
        m_nameArea.showReady();
    }
    std::unique_ptr<QDialog> dialog = createDialog();
    placeOver(*dialog, *this);
    dialog->exec();
    m_autoMinimize.resume();
}

void MainWindow::reportEmptyList()
{
    m_platform.messages->plainMessage(
        tr("名单是空的，没有可以点的名字。\n请在窗口上点右键，选择“名单设置”，每行输入一个名字后点“保存”。\n名单文件：%1")
            .arg(QDir::toNativeSeparators(m_session.listPath())));
}

void MainWindow::reportAllAbsent()
{
    m_platform.messages->plainMessage(
        tr("“%1”的名字今天都记为缺席，没有可以点的名字。\n请在窗口上点右键，选择“今日缺席…”修改。")
            .arg(m_session.current()));
}

void MainWindow::openAbsences()
{
    whenListIn([this] { markAbsences(); });
}

void MainWindow::markAbsences()
{
    std::vector<bool> absent = m_rollCall.absentEntries();
    bool confirmed = false;
    runDialog([&] {
        auto dialog = std::make_unique<AbsenceDialog>(m_rollCall.names().toStringList(), absent, this);
        connect(dialog.get(), &QDialog::accepted, this, [&, d = dialog.get()] {
            absent = d->absent();
            confirmed = true;
        });
        return dialog;
    });
    if (confirmed)
        m_session.setAbsentToday(absent);
}

// Where the teacher sees it without a dialog: in the menu, as it opens.
void MainWindow::showAbsentCount()
{
    const qsizetype absent = m_rollCall.names().size() - m_rollCall.presentCount();
    m_absenceAction->setText(absent == 0 ? tr("今日缺席…")
                                         : tr("今日缺席（%n 人）…", nullptr, static_cast<int>(absent)));
}

// A first start has no list yet: the editor is offered over the window.
void MainWindow::offerNewList()
{
    const QString text =
        tr("还没有名单。现在创建名单吗？\n选“是”将打开“名单设置”：每行输入一个名字，然后点“保存”。\n名单文件：%1")
            .arg(QDir::toNativeSeparators(m_session.listPath()));
    if (m_platform.messages->question(text, platform::Messages::DefaultAnswer::Yes))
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
    // A list entered before the window showed was missing: see enterFirstClass.
    if (m_listArrival.isIn() && m_session.listMissing())
        QTimer::singleShot(0, this, &MainWindow::offerNewList);
    m_listArrival.start();
    if (m_options.speakNames)
        m_speaker.getReady(m_options.voiceName);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_nameArea.fillWindow();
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
