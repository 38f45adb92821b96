#include "dialogs/font_choice.h"

#include "dialogs/font_dialog.h"
#include "shell/app_error.h"
#include "shell/int_text.h"
#include "shell/main_window.h"
#include "shell/name_label.h"

#include <QLineEdit>
#include <QListWidget>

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

void fillFontDialog(Tmyfontdialog &dialog, const TFrmMain &mainWindow)
{
    const QFont font = mainWindow.Label_tm->font();
    Tmyfontdialog::preselect(*dialog.Edit1, *dialog.ListBox1, font.family());
    Tmyfontdialog::preselect(*dialog.Edit2, *dialog.ListBox2, fontStyleName(font));
    Tmyfontdialog::preselect(*dialog.Edit3, *dialog.ListBox3, QString::number(mainWindow.nameFontSize()));
    dialog.Label1->setColor(TextToColor(mainWindow.FontColorName).value_or(colors::clLime));
}

void applyFontDialog(const Tmyfontdialog &dialog, TFrmMain &mainWindow)
{
    QFont font = mainWindow.Label_tm->font();
    const QString face = dialog.Edit1->text();
    if (!face.isEmpty())
        font.setFamily(cutFaceName(face));
    applyStyleName(font, dialog.Edit2->text());
    mainWindow.Label_tm->setFont(font);

    const QString sizeText = dialog.Edit3->text();
    const std::optional<int> size = parseIntText(sizeText);
    if (!size)
        throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(sizeText));
    mainWindow.setNameFontSize(*size);
    mainWindow.setNameFontColor(ColorToText(dialog.Label1->color()));
}

void runFontDialog(TFrmMain &mainWindow, QWidget *parent, const ChooseColor &chooseColor)
{
    Tmyfontdialog dialog(*mainWindow.platform().messages, &mainWindow, parent);
    dialog.chooseColor = chooseColor;
    fillFontDialog(dialog, mainWindow);
    dialog.exec();
    if (dialog.result)
        applyFontDialog(dialog, mainWindow);
}
