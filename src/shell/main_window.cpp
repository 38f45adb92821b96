/*
 * The main window shows the called name, holds the parts for roll call, countdown, speech and hot
 * keys, and lends them its labels, timers and settings. The constructor builds labels and menu,
 * connects the events and ends with FormCreate, which reads the settings and the name list and
 * applies them. Clicks, menu items, hot keys and the four timers run their handlers through
 * guarded, which turns exceptions into message boxes. Dialogs go through RunDialog, which quiets
 * the window first. Closing goes through FormClose, which saves the window's state and gives up
 * the hot keys.
 */
#include "shell/main_window.h"

#include "about/about_text.h"
#include "dialogs/form_setname.h"
#include "dialogs/settings_dialog.h"
#include "shell/app_error.h"
#include "shell/font_size.h"
#include "shell/name_label.h"
#include "speech/speech_messages.h"
#include "speech/voice_output.h"
#include "shell/window_modes.h"
#include "shell/window_placement.h"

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

// Label_tm is created inside rollCall's initialiser and dereferenced in countdown's, so rollCall
// must be declared before countdown in the class. The lambdas look up members only when called,
// which is why they may name N11 and N9 before buildMenu has made them. Hot keys trigger those
// menu actions and so take the same guarded path as the menu.
TFrmMain::TFrmMain(platform::Services &platform, QString directory, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , rollCall({
          .nameLabel = *(Label_tm = new NameLabel(QStringLiteral("ready"), this)),
          .minimizeTimer = Timer1,
          .minimizeMs = MinimizeMs,
          .flashTimer = Timer3,
          .settings = Settings,
          .cancelCountdownIfRunning =
              [this] {
                  if (countdown.isRunning())
                      countdown.CancelCountdown();
              },
          .restoreApplication = [this] { m_platform.application->restore(); },
          .speakName =
              [this](const QString &text) {
                  // The failure callback has a guard of its own, so an error thrown while the
                  // failure is being handled is shown as well.
                  speech::SpeakName(
                      MainVoice, voiceCatalog, text, Settings.ttsname,
                      [this] { guarded([this] { speech::SpeechFailed(Settings, m_directory, *m_platform.messages); }); },
                      [this](const QString &standIn) {
                          if (std::exchange(m_standInTold, true))
                              return; // once a run
                          m_platform.messages->messageBox(speech::standInMessage(Settings.ttsname, standIn),
                                                          speech::messageCaption());
                      });
              },
          .reportEmptyList = [this] { reportEmptyList(); },
      })
    , countdown({
          .countdownLabel = *(Label_sdtime = new QLabel(QStringLiteral("0"), this)),
          .nameLabel = *Label_tm,
          .minimizeTimer = Timer1,
          .flashTimer = Timer3,
          .tickTimer = Timer4,
          .settings = Settings,
          .application = *platform.application,
          .sound = *platform.sound,
      })
    , voiceCatalog(platform.speech, platform.voiceCache)
    , MainVoice(platform.speech)
    , hotKeys({
          .service = *platform.hotkeys,
          .atoms = *platform.atoms,
          .messages = *platform.messages,
          .application = *platform.application,
          .hotkeys = Settings.hotkeys,
          .clickRollCall = [this] { N11->trigger(); },
          .clickCountdown = [this] { N9->trigger(); },
      })
    , m_platform(platform)
    , m_directory(std::move(directory))
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QString::fromUtf8(kCaption));
    // Coming back for a call must not take the keyboard from the program in front.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(473, 149);
    // Comes before FormCreate, whose guarded steps may already show a message.
    m_platform.messages->setMainWindow(this);
    placement::keepOnScreens(*this);

    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, toQColor(colors::clMaroon));
    setPalette(windowPalette);
    setAutoFillBackground(true);

    Label_tm->setObjectName(QStringLiteral("Label_tm"));
    Label_tm->setAlignment(Qt::AlignCenter);
    Label_tm->setAutoFillBackground(true);
    // The name fills the window whatever its size (see resizeEvent). No
    // layout: that would measure the name's large font before the window
    // first shows, and bound the window to the name's size.
    Label_tm->setGeometry(rect());

    Label_sdtime->setObjectName(QStringLiteral("Label_sdtime"));
    Label_sdtime->setTextFormat(Qt::PlainText);
    Label_sdtime->move(8, 8);
    Label_sdtime->hide();
    m_modes = std::make_unique<WindowModes>(*this, *Label_tm);

    buildMenu();
    connect(Label_tm, &NameLabel::clicked, this, [this] { guarded([this] { rollCall.Roll(); }); });
    connect(Label_tm, &NameLabel::dragRequested, this, &TFrmMain::Label_tmMouseMove);

    Timer1.onTimer([this] { guarded([this] { Timer1Timer(); }); });
    Timer2.onTimer([this] { guarded([this] { Timer2Timer(); }); });
    Timer3.onTimer([this] { guarded([this] { rollCall.Timer3Timer(); }); });
    Timer4.onTimer([this] { guarded([this] { countdown.Timer4Timer(); }); });
    connect(platform.hotkeys.get(), &platform::HotKeys::activated, this,
            [this](quint16 modifiers, quint16 key) { guarded([&] { hotKeys.OnHotKey(modifiers, key); }); });
    connect(platform.hotkeys.get(), &platform::HotKeys::lost, this,
            [this](quint16 modifiers, quint16 key) { guarded([&] { hotKeys.OnLost(modifiers, key); }); });

    // Must stay last: it ticks N5 and N7, uses m_modes and may start Timer1 and Timer2, so the
    // menu, the modes and the timer handlers have to exist.
    FormCreate();
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::buildMenu()
{
    PopupMenu1 = new QMenu(this);
    const auto item = [this](const char *caption, void (TFrmMain::*handler)()) {
        QAction *action = PopupMenu1->addAction(QString::fromUtf8(caption));
        // The connection copies handler, because item's arguments are gone by the time the action
        // fires.
        if (handler)
            connect(action, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
        else
            action->setEnabled(false); // its feature is not in this build yet
        return action;
    };
    N11 = item("点名", &TFrmMain::N11Click);
    N9 = item("倒计时", &TFrmMain::N9Click);
    N3 = item("名单设置", &TFrmMain::N3Click);
    N6 = item("其它设置", &TFrmMain::N6Click);
    N1 = item("最小化", &TFrmMain::N1Click);
    N5 = item("无边框", &TFrmMain::N5Click);
    // Qt flips the tick of a checkable action before it emits triggered, so N5Click and N7Click
    // read the new state.
    N5->setCheckable(true);
    N7 = item("窗口透明", &TFrmMain::N7Click);
    N7->setCheckable(true);
    N2 = PopupMenu1->addSeparator();
    N8 = item("关于", &TFrmMain::N8Click);
    N4 = item("退出软件", &TFrmMain::N4Click);
}

speech::Voice &TFrmMain::previewVoice()
{
    // Made at the first request and then kept; it is separate from MainVoice, which speaks the
    // called names.
    if (!m_previewVoice)
        m_previewVoice = std::make_unique<speech::Voice>(m_platform.speech);
    return *m_previewVoice;
}

QString TFrmMain::namesFilePath() const
{
    return QDir(m_directory).filePath(QStringLiteral("data.bak"));
}

void TFrmMain::setNameFontSize(int points)
{
    // Remembered as a number because writeWindowState saves it from here, not from the label's
    // font.
    m_nameFontSize = points;
    QFont font = Label_tm->font();
    setFontSize(font, points);
    Label_tm->setFont(font);
}

void TFrmMain::setNameFontColor(const QString &colorText)
{
    // The text is kept as given, even when it is no colour: the label then shows the default,
    // while writeWindowState writes the text back unchanged.
    FontColorName = colorText;
    // The default must itself parse, as it is dereferenced on every call, even when colorText is
    // valid.
    const ColorValue color = TextToColor(colorText).value_or(*TextToColor(QString::fromUtf8(key::labelfontcolor.defaultValue)));
    QPalette labelPalette = Label_tm->palette();
    labelPalette.setColor(QPalette::WindowText, toQColor(color));
    Label_tm->setPalette(labelPalette);
}

void TFrmMain::setNameBackColor(ColorValue color)
{
    m_nameBackColor = color;
    QPalette labelPalette = Label_tm->palette();
    labelPalette.setColor(QPalette::Window, toQColor(color));
    Label_tm->setPalette(labelPalette);
}

void TFrmMain::readWindowSettings(const SettingsFile &file)
{
    std::optional<QPoint> storedPosition;
    // One stored coordinate is enough to count as a position; the other is then what ReadInt gives
    // for an absent key. With neither, storedPosition stays empty, so placeAtStart can tell that
    // from a stored 0, 0.
    if (file.Holds(key::formleft) || file.Holds(key::formtop))
        storedPosition = QPoint(file.ReadInt(key::formleft), file.ReadInt(key::formtop));
    placement::placeAtStart(*this, storedPosition, QSize(file.ReadInt(key::formwidth), file.ReadInt(key::formheight)),
                            QSize(key::formwidth.defaultValue, key::formheight.defaultValue));

    QFont font = Label_tm->font();
    font.setBold(true);
    font.setFamily(file.ReadText(key::labelfontname));
    // Must precede setNameFontSize, which changes the label's current font. Set afterwards, this
    // copy would bring back the old size.
    Label_tm->setFont(font);
    setNameFontSize(file.ReadInt(key::labelfontsize));
    setNameFontColor(file.ReadText(key::labelfontcolor));
    setNameBackColor(file.ReadColor(key::backcolor));

    // setChecked does not emit triggered, so N5Click and N7Click do not run here; FormCreate
    // applies both states later.
    N5->setChecked(file.ReadBool(key::BorderStyleNone));
    N7->setChecked(file.ReadBool(key::FormTransparent));
}

void TFrmMain::readOptions(const SettingsFile &file)
{
    Settings.cantts = file.ReadBool(key::cantts);
    Settings.shunxu = file.ReadBool(key::shunxu);
    Settings.ttsname = file.ReadText(key::ttsname);
    // Entry i of Settings.hotkeys belongs to entry i of key::kHotKeys, so both lists must keep the
    // same order. The casts keep the low 16 bits: a stored 65537 becomes 1.
    for (std::size_t i = 0; i < Settings.hotkeys.size(); ++i) {
        Settings.hotkeys[i].key = static_cast<std::uint16_t>(file.ReadInt(key::kHotKeys[i].key));
        Settings.hotkeys[i].modifiers = static_cast<std::uint16_t>(file.ReadInt(key::kHotKeys[i].shift));
    }
    // Seconds in the file, milliseconds in the timer. A stored -5 becomes 0, and 90000 becomes
    // 86400, or 86,400,000 ms. Clamping before multiplying keeps the product within an int.
    MinimizeMs = std::clamp(file.ReadInt(key::mintime), 0, kMaxMinimizeSeconds) * 1000;
    Timer1.setInterval(MinimizeMs);
    Settings.canautomin = file.ReadBool(key::canautomin);
    Settings.softautomin = file.ReadBool(key::softautomin);
    Settings.canrun = file.ReadBool(key::canrun);
    Settings.canplaywav = file.ReadBool(key::canplaywav);
}

void TFrmMain::FormCreate()
{
    // When reading fails, the error is shown and the start goes on with whatever was set up to
    // that point.
    guarded([this] {
        const SettingsFile file = OpenSettings(m_directory);
        readWindowSettings(file);
        readOptions(file);
    });

    rollCall.CallPos = 0;
    countdown.CountdownSecs = 0;
    m_listMissing = !QFileInfo::exists(namesFilePath());
    // A first start has no list: the offer to make one (after the window
    // shows) says all there is to say.
    if (!m_listMissing)
        guarded([this] { rollCall.LoadNames(namesFilePath()); });
    // Needs the names loaded and Settings.shunxu read, so it follows both. It runs even when the
    // list is missing or failed to load.
    rollCall.MakeCallOrder(Settings.shunxu);

    // The ticks were restored without running their handlers, so both modes are applied by hand.
    ApplyTransparency();
    m_modes->setBorderless(N5->isChecked());
    hotKeys.RegisterAll();

    // Its interval was set in readOptions.
    if (Settings.canautomin)
        Timer1.setEnabled(true);
    if (Settings.softautomin)
        Timer2.setEnabled(true);
}

// Qt reports x() and y() with the window frame but width() and height() without it, and they are
// stored that way.
void TFrmMain::writeWindowState()
{
    SettingsFile file = OpenSettings(m_directory);
    file.WriteInt(key::formwidth.name, width());
    file.WriteInt(key::formheight.name, height());
    file.WriteInt(key::formleft.name, x());
    file.WriteInt(key::formtop.name, y());
    file.WriteInt(key::labelfontsize.name, m_nameFontSize);
    file.WriteText(key::labelfontname.name, Label_tm->font().family());
    file.WriteText(key::labelfontcolor.name, FontColorName);
    file.WriteText(key::backcolor.name, ColorToText(m_nameBackColor));
    file.WriteBool(key::BorderStyleNone.name, N5->isChecked());
    file.WriteBool(key::FormTransparent.name, N7->isChecked());
}

void TFrmMain::FormClose()
{
    // Makes a second close event harmless: the state is written and the hot keys are unregistered
    // once.
    if (m_closed)
        return;
    m_closed = true;
    // A refused write is shown; the program still ends.
    guarded([this] { writeWindowState(); });
    rollCall.Names.clear();
    rollCall.CallOrder.clear();
    hotKeys.UnregisterAll();
}

void TFrmMain::N11Click()
{
    rollCall.Roll();
}

void TFrmMain::N9Click()
{
    countdown.StartCountdown();
}

void TFrmMain::N3Click()
{
    RunDialog([](TFrmMain &owner) { return std::make_unique<TForm_setname>(owner); });
}

void TFrmMain::N6Click()
{
    RunDialog([](TFrmMain &owner) { return std::make_unique<TForm_set>(owner); });
}

void TFrmMain::N1Click()
{
    m_platform.application->minimize();
}

void TFrmMain::N8Click()
{
    m_platform.messages->messageBox(about::AboutText(), QStringLiteral("关于"));
}

void TFrmMain::N4Click()
{
    // Goes through closeEvent, so leaving by the menu saves the same state as closing the window.
    close();
}

void TFrmMain::N5Click()
{
    m_modes->setBorderless(N5->isChecked());
}

void TFrmMain::N7Click()
{
    ApplyTransparency();
}

// The key colour is always the window's own background colour, read anew
// each time the shape is made.
void TFrmMain::ApplyTransparency()
{
    m_modes->setTransparent(N7->isChecked());
}

void TFrmMain::Label_tmMouseMove(const QPoint &fromGlobalPos, const QPoint &toGlobalPos)
{
    m_modes->drag(fromGlobalPos, toGlobalPos);
}

void TFrmMain::Timer1Timer()
{
    // Stopped first, so each start minimizes once. rollCall and countdown hold this timer too; the
    // configured interval is put back for the next start.
    Timer1.setEnabled(false);
    Timer1.setInterval(MinimizeMs);
    m_platform.application->minimize();
}

void TFrmMain::Timer2Timer()
{
    Timer2.setEnabled(false);
    m_platform.application->minimize();
}

void TFrmMain::RunDialog(const DialogFactory &createDialog)
{
    // Keeps the window from being minimized, or the name from flashing, while the dialog is open.
    // Timer4 is not touched here, as it belongs to the countdown cancelled below.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    if (countdown.isRunning()) {
        countdown.CancelCountdown();
        // Replaces whatever the countdown left in the name label.
        Label_tm->setText(QStringLiteral("ready"));
    }
    std::unique_ptr<QDialog> dialog = createDialog(*this);
    dialog->exec();
    // Settings and MinimizeMs are read after exec() returns, so changes made while the dialog was
    // open take effect at once. Timer1 starts a full interval again; Timer2 is not restarted.
    if (Settings.canautomin) {
        Timer1.setInterval(MinimizeMs);
        Timer1.setEnabled(true);
    }
}

void TFrmMain::reportEmptyList()
{
    m_platform.messages->plainMessage(
        QStringLiteral("名单是空的，没有可以点的名字。\n请在窗口上点右键，选择“名单设置”，每行输入一个名字后点“保存”。\n名单文件：%1")
            .arg(QDir::toNativeSeparators(namesFilePath())));
}

// A first start has no list yet: the editor is offered over the window.
void TFrmMain::offerNewList()
{
    const QString text = QStringLiteral("还没有名单。现在创建名单吗？\n选“是”将打开“名单设置”：每行输入一个名字，然后点“保存”。\n名单文件：%1")
                             .arg(QDir::toNativeSeparators(namesFilePath()));
    // Any answer but yes leaves the list missing, and the menu still leads to the same editor.
    if (m_platform.messages->question(text))
        N3Click();
}

// Handlers are called from Qt's event loop, through which exceptions must not pass. An AppError
// carries its text as a QString, while what() gives bytes that are decoded in the local encoding.
// Exceptions of other types are not caught.
void TFrmMain::guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const AppError &error) {
        m_platform.messages->errorBox(error.text());
    } catch (const std::exception &error) {
        m_platform.messages->errorBox(QString::fromLocal8Bit(error.what()));
    }
}

void TFrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again whenever the window is hidden and shown, but the offer and the voice
    // listing belong to the first one.
    if (m_shown)
        return;
    m_shown = true;
    // A zero delay runs the question from the event loop after this handler has returned, so it
    // does not block the showing of the window.
    if (m_listMissing)
        QTimer::singleShot(0, this, &TFrmMain::offerNewList);
    if (Settings.cantts) {
        // With this as context, Qt drops the call if the window is destroyed first. The catalog is
        // asked again when the delay ends, since a listing may have begun or finished meanwhile.
        QTimer::singleShot(kVoiceListingDelayMs, this, [this] {
            if (!voiceCatalog.latest() && !voiceCatalog.isListing())
                voiceCatalog.refresh();
        });
    }
}

void TFrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The label has no layout, so it follows the window's size only through this line.
    Label_tm->setGeometry(rect());
}

void TFrmMain::closeEvent(QCloseEvent *event)
{
    // FormClose shows a failed write instead of throwing it, so the event is accepted either way.
    FormClose();
    event->accept();
}

void TFrmMain::contextMenuEvent(QContextMenuEvent *event)
{
    // Unlike exec(), popup() returns at once, and the chosen action arrives later through its own
    // connection.
    PopupMenu1->popup(event->globalPos());
}
