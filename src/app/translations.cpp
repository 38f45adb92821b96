#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kProgramTranslations = QStringLiteral(":/i18n");

// Each translation's name for its own language, given by its translator.
constexpr struct
{
    const char *source;
    const char *comment;
} kOwnName = QT_TRANSLATE_NOOP3("Language", "中文", "the name of the language of this translation, in that language");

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

// Qt's translation for the language, by QTranslator's search for the
// locale's name ("qtbase_zh_CN" for zh); none for English, its own.
QString qtTranslation(const Language &language)
{
    return language == Language::english() ? QString() : QStringLiteral("qtbase_") + QLocale(language.code()).name();
}

} // namespace

void installTranslations(const Language &language)
{
    // One of each for the process: they outlive every widget.
    static QTranslator program;
    static QTranslator qt;
    replace(program, language.isChinese() ? QString() : QStringLiteral("rolvex_") + language.code(),
            kProgramTranslations);
    replace(qt, qtTranslation(language), qtTranslationsDirectory());
    // Told now rather than whenever the event loop next runs: a dialog
    // opened before then would have its standard buttons worded again in
    // the language before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QList<Language> builtInLanguages()
{
    QList<Language> languages{Language::chinese()};
    const QStringList files =
        QDir(kProgramTranslations).entryList({QStringLiteral("rolvex_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(Language(file.section(u'_', 1).section(u'.', 0, 0)));
    return languages;
}

QList<LanguageOffer> languageOffers()
{
    QList<LanguageOffer> offers;
    for (const Language &language : builtInLanguages()) {
        QTranslator translation;
        QString name;
        if (!language.isChinese() &&
            translation.load(QStringLiteral("rolvex_") + language.code(), kProgramTranslations))
            name = translation.translate("Language", kOwnName.source, kOwnName.comment);
        offers.append({language, name.isEmpty() ? QStringLiteral("中文") : name});
    }
    return offers;
}

Language languageInForce(const LanguageChoice &choice)
{
    return languageFor(choice, QLocale::system().uiLanguages(), builtInLanguages());
}

Language systemLanguage()
{
    return languageInForce(std::nullopt);
}
