#include "dialogs/font_choice.h"

#include "core/app_error.h"
#include "core/int_text.h"
#include "dialogs/font_dialog.h"
#include "dialogs/name_font.h"

namespace {

constexpr qsizetype kMaxFaceBytes = 31;

// Sets the style named in the style field; any other text leaves it.
void applyStyleName(QFont &font, const QString &name)
{
    if (name == QStringLiteral("常规")) {
        font.setBold(false);
        font.setItalic(false);
    } else if (name == QStringLiteral("斜体")) {
        font.setBold(false);
        font.setItalic(true);
    } else if (name == QStringLiteral("粗体")) {
        font.setBold(true);
        font.setItalic(false);
    } else if (name == QStringLiteral("粗斜体")) {
        font.setBold(true);
        font.setItalic(true);
    }
}

} // namespace

QString fontStyleName(const QFont &font)
{
    if (font.underline() || font.strikeOut())
        return {};
    if (font.bold())
        return font.italic() ? QStringLiteral("粗斜体") : QStringLiteral("粗体");
    return font.italic() ? QStringLiteral("斜体") : QStringLiteral("常规");
}

QString cutFaceName(const QString &face)
{
    QString cut;
    qsizetype bytes = 0;
    for (const uint codePoint : face.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
        bytes += character.toUtf8().size();
        if (bytes > kMaxFaceBytes)
            break;
        cut += character;
    }
    return cut;
}

void fillFontDialog(FontDialog &dialog, const NameFont &name)
{
    const QFont font = name.nameFont();
    dialog.setChoice({.face = font.family(),
                      .style = fontStyleName(font),
                      .size = QString::number(name.nameFontSize()),
                      .color = textToColor(name.nameFontColor()).value_or(colors::clLime)});
}

void applyFontDialog(const FontDialog &dialog, NameFont &name)
{
    const FontDialog::Choice chosen = dialog.choice();
    QFont font = name.nameFont();
    if (!chosen.face.isEmpty())
        font.setFamily(cutFaceName(chosen.face));
    applyStyleName(font, chosen.style);
    name.setNameFont(font);

    const std::optional<int> size = parseIntText(chosen.size);
    if (!size)
        throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(chosen.size));
    name.setNameFontSize(*size);
    name.setNameFontColor(colorToText(chosen.color));
}

void runFontDialog(NameFont &name, platform::Messages &messages, QWidget *centreOn, QWidget *parent,
                   const ChooseColor &chooseColor)
{
    FontDialog dialog(messages, centreOn, parent);
    dialog.chooseColor = chooseColor;
    fillFontDialog(dialog, name);
    dialog.exec();
    if (dialog.result() == QDialog::Accepted)
        applyFontDialog(dialog, name);
}
