/*
 * Carries a name's font, size and colour into the font dialog and back. runFontDialog fills the
 * dialog, runs it modally and applies it on acceptance only. Styles travel as translated names:
 * fontStyleName turns bold and italic into a name, and applyStyleName finds the flags again by
 * comparing with the same translations. Exceptions from applying reach runFontDialog's caller.
 */
#include "dialogs/font_choice.h"

#include "core/app_error.h"
#include "core/int_text.h"
#include "dialogs/font_dialog.h"
#include "dialogs/name_font.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr qsizetype kMaxFaceBytes = 31;

struct Style
{
    // The untranslated source text; shownName translates it at each use, so a language change is
    // followed.
    const char *name;
    bool bold;
    bool italic;
};

// In the font dialog's order.
constexpr Style kStyles[] = {
    {QT_TRANSLATE_NOOP("FontStyles", "常规"), false, false},
    {QT_TRANSLATE_NOOP("FontStyles", "斜体"), false, true},
    {QT_TRANSLATE_NOOP("FontStyles", "粗体"), true, false},
    {QT_TRANSLATE_NOOP("FontStyles", "粗斜体"), true, true},
};

QString shownName(const Style &style)
{
    return QCoreApplication::translate("FontStyles", style.name);
}

// Sets the style named in the style field; any other text leaves it.
void applyStyleName(QFont &font, const QString &name)
{
    const auto named = std::find_if(std::begin(kStyles), std::end(kStyles),
                                    [&name](const Style &style) { return shownName(style) == name; });
    if (named == std::end(kStyles))
        return;
    // Underline and strike-out stay as they were, since no style name covers them.
    font.setBold(named->bold);
    font.setItalic(named->italic);
}

} // namespace

QStringList fontStyleNames()
{
    QStringList names;
    for (const Style &style : kStyles)
        names.append(shownName(style));
    return names;
}

QString fontStyleName(const QFont &font)
{
    // An empty name matches no style in applyStyleName, so confirming an underlined font unchanged
    // keeps its flags.
    if (font.underline() || font.strikeOut())
        return {};
    for (const Style &style : kStyles) {
        if (style.bold == font.bold() && style.italic == font.italic())
            return shownName(style);
    }
    return {};
}

QString cutFaceName(const QString &face)
{
    QString cut;
    qsizetype bytes = 0;
    for (const uint codePoint : face.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
        bytes += character.toUtf8().size();
        // Tested before appending: ten 3-byte characters make 30 bytes, the eleventh would make 33
        // and is left out whole.
        if (bytes > kMaxFaceBytes)
            break;
        cut += character;
    }
    return cut;
}

void fillFontDialog(FontDialog &dialog, const NameFont &name)
{
    const QFont font = name.nameFont();
    // A stored colour that textToColor can't read is shown as lime, and confirming then writes
    // lime back.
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
    // Not reached when the size fails to parse, so size and colour both keep their old values.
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
