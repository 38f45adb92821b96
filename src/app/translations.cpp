#include "app/translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void replace(QTranslator &translator, const QString &file, const QString &directory)
{
    QCoreApplication::removeTranslator(&translator);
    if (!file.isEmpty() && translator.load(file, directory))
        QCoreApplication::installTranslator(&translator);
}

QString qtTranslationsDirectory()
{
#ifdef ROLVEX_QT_TRANSLATIONS_BUILT_IN
    return QStringLiteral(":/qt-translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

void installTranslations(Language language)
{
    // One of each for the process: they outlive every widget.
    static QTranslator program;
    static QTranslator qt;
    const bool english = language == Language::English;
    replace(program, english ? QStringLiteral("rolvex_en") : QString(), QStringLiteral(":/i18n"));
    replace(qt, english ? QString() : QStringLiteral("qtbase_zh_CN"), qtTranslationsDirectory());
    // Told now rather than whenever the event loop next runs: a dialog
    // opened before then would have its standard buttons worded again in
    // the language before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language systemLanguage()
{
    return systemLanguage(QLocale::system().uiLanguages());
}
