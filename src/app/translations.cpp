#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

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

void Translations::install(Language language)
{
    const bool english = language == Language::English;
    replace(m_program, english ? QStringLiteral("rolvex_en") : QString(), QStringLiteral(":/i18n"));
    replace(m_qt, english ? QString() : QStringLiteral("qtbase_zh_CN"), qtTranslationsDirectory());
}

Language systemLanguage()
{
    return systemLanguage(QLocale::system().uiLanguages());
}
