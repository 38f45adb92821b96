/*
 * Drives two labels laid over one window: a large one for the name, and a small one in the corner
 * that serves both the countdown's seconds and the notice that the list is being read. Whether the
 * corner label is hidden, and what text it holds, is the state that tells the two uses apart, so a
 * running countdown keeps the corner and ending the notice leaves seconds alone. The setters put
 * type and colours on the name label; the corner label copies them as it comes into view.
 */
#include "app/name_area.h"

#include "app/name_grid.h"
#include "app/name_label.h"
#include "app/palette_color.h"
#include "core/font_size.h"
#include "core/settings_keys.h"

#include <QCoreApplication>

namespace {

// The countdown's type is this much smaller than the name's.
constexpr int kSmallerPoints = 20;
// Its size when the name's type is too small to take that off.
constexpr int kSmallestPoints = 10;

} // namespace

// The countdown label is created second, so it stacks above the name label, which fills the
// window.
NameArea::NameArea(QWidget &window)
    : m_window(window)
    , m_nameLabel(new NameLabel(QString(), &window))
    , m_countdownLabel(new QLabel(QStringLiteral("0"), &window))
{
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setAlignment(Qt::AlignCenter);
    // Without this the palette's Window colour, which setNameBackColor sets, would not be painted
    // behind the name.
    m_nameLabel->setAutoFillBackground(true);
    translate();
    showReady();

    m_countdownLabel->setObjectName(QStringLiteral("countdownLabel"));
    m_countdownLabel->setTextFormat(Qt::PlainText);
    m_countdownLabel->move(8, 8);
    m_countdownLabel->hide();
}

void NameArea::translate()
{
    // Its name is what it shows: the name called.
    m_nameLabel->setAccessibleDescription(QCoreApplication::translate("NameArea", "单击点名；右键打开菜单"));
}

QString NameArea::text() const
{
    return m_nameLabel->text();
}

void NameArea::showNames(const QString &names)
{
    m_nameLabel->setText(names);
}

void NameArea::showReady()
{
    m_nameLabel->setText(QStringLiteral("ready"));
}

namespace {

QString readingListText()
{
    return QCoreApplication::translate("NameArea", "正在读取名单…");
}

} // namespace

void NameArea::showReadingList()
{
    // isHidden, not isVisible: a label shown inside a window that is not on screen yet already
    // counts as in use.
    if (!m_countdownLabel->isHidden())
        return; // a countdown has the corner
    // This is for the colour; the font it sets is replaced below by the fitted one.
    matchCountdownToName();
    // As large as fits the window, at most the name's size.
    const QString text = readingListText();
    const QPoint corner = m_countdownLabel->pos();
    // The corner's offset is kept free on both sides: at (8, 8) a window of 473 by 149 leaves 457
    // by 133 for the text.
    m_countdownLabel->setFont(
        layoutNameGrid({text}, m_window.size() - QSize(2 * corner.x(), 2 * corner.y()), m_nameLabel->font()).font);
    // The empty name is also the mark by which hideReadingList knows that no name has come in
    // meanwhile.
    m_nameLabel->clear();
    m_countdownLabel->setText(text);
    m_countdownLabel->adjustSize();
    m_countdownLabel->show();
}

void NameArea::hideReadingList()
{
    if (m_countdownLabel->isHidden() || m_countdownLabel->text() != readingListText())
        return;
    m_countdownLabel->hide();
    if (m_nameLabel->text().isEmpty())
        showReady();
}

void NameArea::clearName()
{
    m_nameLabel->clear();
}

void NameArea::showSeconds(int secondsLeft)
{
    if (m_countdownLabel->isHidden())
        matchCountdownToName();
    m_countdownLabel->setText(QString::number(secondsLeft));
    // No layout sizes this label, so it is fitted again for every text: "10" is wider than "9".
    m_countdownLabel->adjustSize();
    m_countdownLabel->show();
}

// The name's face, style and colour, smaller; a pixel-sized name font reads
// as -1 points and so gives the smallest size too.
void NameArea::matchCountdownToName()
{
    QFont font = m_nameLabel->font();
    // A name of 60 points gives seconds of 40; one of 15 would give -5 and gets 10 instead.
    int points = font.pointSize() - kSmallerPoints;
    if (points < 0)
        points = kSmallestPoints;
    setFontSize(font, points);
    m_countdownLabel->setFont(font);
    setPaletteColor(*m_countdownLabel, QPalette::WindowText, m_nameLabel->palette().color(QPalette::WindowText));
}

void NameArea::hideSeconds()
{
    m_countdownLabel->hide();
}

void NameArea::fillWindow()
{
    m_nameLabel->setGeometry(m_window.rect());
}

QFont NameArea::nameFont() const
{
    return m_nameLabel->font();
}

void NameArea::setNameFont(const QFont &font)
{
    m_nameLabel->setFont(font);
}

void NameArea::setNameFontSize(int points)
{
    // Kept apart from the font, which could not tell a size of 0 from the default size spelled
    // out.
    m_fontSize = points;
    QFont font = m_nameLabel->font();
    setFontSize(font, points);
    m_nameLabel->setFont(font);
}

void NameArea::setNameFontColor(const QString &colorText)
{
    m_fontColor = colorText;
    // Text that is no colour falls back to the setting's default, while m_fontColor keeps the text
    // as given. The default itself must parse, as it is dereferenced on every call.
    const ColorValue color =
        textToColor(colorText).value_or(*textToColor(QString::fromUtf8(key::labelfontcolor.defaultValue)));
    setPaletteColor(*m_nameLabel, QPalette::WindowText, toQColor(color));
}

void NameArea::setNameBackColor(ColorValue color)
{
    m_backColor = color;
    setPaletteColor(*m_nameLabel, QPalette::Window, toQColor(color));
}

void NameArea::setGrowsWithWindow(bool grows)
{
    m_nameLabel->setGrowsWithWindow(grows);
}
