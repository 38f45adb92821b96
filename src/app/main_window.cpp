#include "app/main_window.h"

#include "about/about_text.h"
#include "dialogs/name_list_editor.h"
#include "dialogs/options_dialog.h"
#include "core/app_error.h"
#include "core/font_size.h"
#include "app/name_label.h"
#include "speech/speech_messages.h"
#include "speech/voice_output.h"
#include "app/window_modes.h"
#include "app/window_placement.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include <utility>

namespace {

constexpr int kMaxMinimizeSeconds = 86400;

} // namespace

MainWindow::MainWindow(platform::Services &platform, QString directory, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , rollCall({
          .nameLabel = *(nameLabel = new NameLabel(QStringLiteral("ready"), this)),
          .minimizeTimer = minimizeAfterCallTimer,
          .minimizeMs = MinimizeMs,
          .flashTimer = flashTimer,
          .settings = options,
          .cancelCountdownIfRunning =
              [this] {
                  if (countdown.isRunning())
                      countdown.cancel();
              },
          .restoreApplication = [this] { m_platform.application->restore(); },
          .speakName =
              [this](const QString &text) {
                  speech::speakName(
                      callVoice, voiceCatalog, text, options.voiceName,
                      [this] { guarded([this] { speech::speechFailed(options, m_directory, *m_platform.messages); }); },
                      [this](const QString &standIn) {
                          if (std::exchange(m_standInTold, true))
                              return; // once a run
                          m_platform.messages->messageBox(speech::standInMessage(options.voiceName, standIn),
                                                          speech::messageCaption());
                      });
              },
          .reportEmptyList = [this] { reportEmptyList(); },
      })
    , countdown({
          .countdownLabel = *(countdownLabel = new QLabel(QStringLiteral("0"), this)),
          .nameLabel = *nameLabel,
          .minimizeTimer = minimizeAfterCallTimer,
          .flashTimer = flashTimer,
          .tickTimer = countdownTimer,
          .settings = options,
          .application = *platform.application,
          .sound = *platform.sound,
      })
    , voiceCatalog(platform.speech, platform.voiceCache)
    , callVoice(platform.speech)
    , hotKeys({
          .service = *platform.hotkeys,
          .atoms = *platform.atoms,
          .messages = *platform.messages,
          .application = *platform.application,
          .hotkeys = options.hotkeys,
          .clickRollCall = [this] { callAction->trigger(); },
          .clickCountdown = [this] { countdownAction->trigger(); },
      })
    , m_platform(platform)
    , m_directory(std::move(directory))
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

    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setAlignment(Qt::AlignCenter);
    nameLabel->setAutoFillBackground(true);
    // The name fills the window whatever its size (see resizeEvent). No
    // layout: that would measure the name's large font before the window
    // first shows, and bound the window to the name's size.
    nameLabel->setGeometry(rect());

    countdownLabel->setObjectName(QStringLiteral("countdownLabel"));
    countdownLabel->setTextFormat(Qt::PlainText);
    countdownLabel->move(8, 8);
    countdownLabel->hide();
    m_modes = std::make_unique<WindowModes>(*this, *nameLabel);

    buildMenu();
    connect(nameLabel, &NameLabel::clicked, this, [this] { guarded([this] { rollCall.call(); }); });
    connect(nameLabel, &NameLabel::dragRequested, this, &MainWindow::dragWindow);

    minimizeAfterCallTimer.onTick([this] { guarded([this] { minimizeAfterCallElapsed(); }); });
    minimizeAfterStartTimer.onTick([this] { guarded([this] { minimizeAfterStartElapsed(); }); });
    flashTimer.onTick([this] { guarded([this] { rollCall.flashTick(); }); });
    countdownTimer.onTick([this] { guarded([this] { countdown.tick(); }); });
    connect(platform.hotkeys.get(), &platform::HotKeys::activated, this,
            [this](quint16 modifiers, quint16 key) { guarded([&] { hotKeys.onHotKey(modifiers, key); }); });
    connect(platform.hotkeys.get(), &platform::HotKeys::lost, this,
            [this](quint16 modifiers, quint16 key) { guarded([&] { hotKeys.onLost(modifiers, key); }); });

    startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    menu = new QMenu(this);
    const auto item = [this](const char *caption, void (MainWindow::*handler)()) {
        QAction *action = menu->addAction(QString::fromUtf8(caption));
        if (handler)
            connect(action, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        else
            action->setEnabled(false); // its feature is not in this build yet
        return action;
    };
    callAction = item("点名", &MainWindow::callName);
    countdownAction = item("倒计时", &MainWindow::startOrExtendCountdown);
    nameListAction = item("名单设置", &MainWindow::openNameListEditor);
    optionsAction = item("其它设置", &MainWindow::openOptions);
    minimizeAction = item("最小化", &MainWindow::minimize);
    borderlessAction = item("无边框", &MainWindow::N5Click);
    borderlessAction->setCheckable(true);
    transparentAction = item("窗口透明", &MainWindow::N7Click);
    transparentAction->setCheckable(true);
    N2 = menu->addSeparator();
    aboutAction = item("关于", &MainWindow::showAbout);
    quitAction = item("退出软件", &MainWindow::quit);
}

speech::Voice &MainWindow::previewVoice()
{
    if (!m_previewVoice)
        m_previewVoice = std::make_unique<speech::Voice>(m_platform.speech);
    return *m_previewVoice;
}

QString MainWindow::namesFilePath() const
{
    return QDir(m_directory).filePath(QStringLiteral("data.bak"));
}

void MainWindow::setNameFontSize(int points)
{
    m_nameFontSize = points;
    QFont font = nameLabel->font();
    setFontSize(font, points);
    nameLabel->setFont(font);
}

void MainWindow::setNameFontColor(const QString &colorText)
{
    FontColorName = colorText;
    const ColorValue color = textToColor(colorText).value_or(*textToColor(QString::fromUtf8(key::labelfontcolor.defaultValue)));
    QPalette labelPalette = nameLabel->palette();
    labelPalette.setColor(QPalette::WindowText, toQColor(color));
    nameLabel->setPalette(labelPalette);
}

void MainWindow::setNameBackColor(ColorValue color)
{
    m_nameBackColor = color;
    QPalette labelPalette = nameLabel->palette();
    labelPalette.setColor(QPalette::Window, toQColor(color));
    nameLabel->setPalette(labelPalette);
}

void MainWindow::readWindowSettings(const SettingsFile &file)
{
    std::optional<QPoint> storedPosition;
    if (file.holds(key::formleft) || file.holds(key::formtop))
        storedPosition = QPoint(file.readInt(key::formleft), file.readInt(key::formtop));
    placement::placeAtStart(*this, storedPosition, QSize(file.readInt(key::formwidth), file.readInt(key::formheight)),
                            QSize(key::formwidth.defaultValue, key::formheight.defaultValue));

    QFont font = nameLabel->font();
    font.setBold(true);
    font.setFamily(file.readText(key::labelfontname));
    nameLabel->setFont(font);
    setNameFontSize(file.readInt(key::labelfontsize));
    setNameFontColor(file.readText(key::labelfontcolor));
    setNameBackColor(file.readColor(key::backcolor));

    borderlessAction->setChecked(file.readBool(key::BorderStyleNone));
    transparentAction->setChecked(file.readBool(key::FormTransparent));
}

void MainWindow::readOptions(const SettingsFile &file)
{
    options.speakNames = file.readBool(key::cantts);
    options.listOrder = file.readBool(key::shunxu);
    options.voiceName = file.readText(key::ttsname);
    for (std::size_t i = 0; i < options.hotkeys.size(); ++i) {
        options.hotkeys[i].key = static_cast<std::uint16_t>(file.readInt(key::kHotKeys[i].key));
        options.hotkeys[i].modifiers = static_cast<std::uint16_t>(file.readInt(key::kHotKeys[i].shift));
    }
    MinimizeMs = std::clamp(file.readInt(key::mintime), 0, kMaxMinimizeSeconds) * 1000;
    minimizeAfterCallTimer.setInterval(MinimizeMs);
    options.minimizeAfterCall = file.readBool(key::canautomin);
    options.minimizeAfterStart = file.readBool(key::softautomin);
    options.flashBeforeCall = file.readBool(key::canrun);
    options.countdownEndSound = file.readBool(key::canplaywav);
}

void MainWindow::startUp()
{
    guarded([this] {
        const SettingsFile file = openSettings(m_directory);
        readWindowSettings(file);
        readOptions(file);
    });

    rollCall.CallPos = 0;
    countdown.CountdownSecs = 0;
    m_listMissing = !QFileInfo::exists(namesFilePath());
    // A first start has no list: the offer to make one (after the window
    // shows) says all there is to say.
    if (!m_listMissing)
        guarded([this] { rollCall.load(namesFilePath()); });
    rollCall.reorder(options.listOrder);

    applyTransparency();
    m_modes->setBorderless(borderlessAction->isChecked());
    hotKeys.registerAll();

    if (options.minimizeAfterCall)
        minimizeAfterCallTimer.setEnabled(true);
    if (options.minimizeAfterStart)
        minimizeAfterStartTimer.setEnabled(true);
}

void MainWindow::writeWindowState()
{
    SettingsFile file = openSettings(m_directory);
    file.writeInt(key::formwidth.name, width());
    file.writeInt(key::formheight.name, height());
    file.writeInt(key::formleft.name, x());
    file.writeInt(key::formtop.name, y());
    file.writeInt(key::labelfontsize.name, m_nameFontSize);
    file.writeText(key::labelfontname.name, nameLabel->font().family());
    file.writeText(key::labelfontcolor.name, FontColorName);
    file.writeText(key::backcolor.name, colorToText(m_nameBackColor));
    file.writeBool(key::BorderStyleNone.name, borderlessAction->isChecked());
    file.writeBool(key::FormTransparent.name, transparentAction->isChecked());
}

void MainWindow::shutDown()
{
    if (m_closed)
        return;
    m_closed = true;
    // A refused write is shown; the program still ends.
    guarded([this] { writeWindowState(); });
    rollCall.Names.clear();
    rollCall.CallOrder.clear();
    hotKeys.unregisterAll();
}

void MainWindow::callName()
{
    rollCall.call();
}

void MainWindow::startOrExtendCountdown()
{
    countdown.startOrExtend();
}

void MainWindow::openNameListEditor()
{
    runDialog([](MainWindow &owner) { return std::make_unique<NameListEditor>(owner); });
}

void MainWindow::openOptions()
{
    runDialog([](MainWindow &owner) { return std::make_unique<OptionsDialog>(owner); });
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

void MainWindow::N5Click()
{
    m_modes->setBorderless(borderlessAction->isChecked());
}

void MainWindow::N7Click()
{
    applyTransparency();
}

// The key colour is always the window's own background colour, read anew
// each time the shape is made.
void MainWindow::applyTransparency()
{
    m_modes->setTransparent(transparentAction->isChecked());
}

void MainWindow::dragWindow(const QPoint &fromGlobalPos, const QPoint &toGlobalPos)
{
    m_modes->drag(fromGlobalPos, toGlobalPos);
}

void MainWindow::minimizeAfterCallElapsed()
{
    minimizeAfterCallTimer.setEnabled(false);
    minimizeAfterCallTimer.setInterval(MinimizeMs);
    m_platform.application->minimize();
}

void MainWindow::minimizeAfterStartElapsed()
{
    minimizeAfterStartTimer.setEnabled(false);
    m_platform.application->minimize();
}

void MainWindow::runDialog(const DialogFactory &createDialog)
{
    minimizeAfterCallTimer.setEnabled(false);
    minimizeAfterStartTimer.setEnabled(false);
    flashTimer.setEnabled(false);
    if (countdown.isRunning()) {
        countdown.cancel();
        nameLabel->setText(QStringLiteral("ready"));
    }
    std::unique_ptr<QDialog> dialog = createDialog(*this);
    dialog->exec();
    if (options.minimizeAfterCall) {
        minimizeAfterCallTimer.setInterval(MinimizeMs);
        minimizeAfterCallTimer.setEnabled(true);
    }
}

void MainWindow::reportEmptyList()
{
    m_platform.messages->plainMessage(
        QStringLiteral("名单是空的，没有可以点的名字。\n请在窗口上点右键，选择“名单设置”，每行输入一个名字后点“保存”。\n名单文件：%1")
            .arg(QDir::toNativeSeparators(namesFilePath())));
}

// A first start has no list yet: the editor is offered over the window.
void MainWindow::offerNewList()
{
    const QString text = QStringLiteral("还没有名单。现在创建名单吗？\n选“是”将打开“名单设置”：每行输入一个名字，然后点“保存”。\n名单文件：%1")
                             .arg(QDir::toNativeSeparators(namesFilePath()));
    if (m_platform.messages->question(text))
        openNameListEditor();
}

void MainWindow::guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const AppError &error) {
        m_platform.messages->errorBox(error.text());
    } catch (const std::exception &error) {
        m_platform.messages->errorBox(QString::fromLocal8Bit(error.what()));
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (m_listMissing)
        QTimer::singleShot(0, this, &MainWindow::offerNewList);
    if (options.speakNames) {
        QTimer::singleShot(kVoiceListingDelayMs, this, [this] {
            if (!voiceCatalog.latest() && !voiceCatalog.isListing())
                voiceCatalog.refresh();
        });
    }
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    nameLabel->setGeometry(rect());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    shutDown();
    event->accept();
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    menu->popup(event->globalPos());
}
