/*
 * Reduces locale tags to bare language codes and settles which language the interface uses.
 * languageFor takes the stored choice if it is available and otherwise falls back to
 * systemLanguage.
 */
#include "core/language.h"

#include <QRegularExpression>

QString languagePart(const QString &tag)
{
    // Cuts at the first "-", "_" or ".": "C.UTF-8" becomes "c", which then counts as no language.
    const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
    return language == u"c" || language == u"posix" ? QString() : language;
}

LanguageChoice languageChoiceFromText(const QString &text)
{
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
    const QString value = text.trimmed().toLower();
    if (value == u"system" || !code.match(value).hasMatch())
        return std::nullopt;
    return Language(value);
}

QString languageChoiceText(const LanguageChoice &choice)
{
    return choice ? choice->code() : QStringLiteral("system");
}

Language systemLanguage(const QStringList &uiLanguages, const QList<Language> &available)
{
    bool named = false;
    for (const QString &tag : uiLanguages) {
        const QString language = languagePart(tag);
        if (language.isEmpty())
            continue;
        // Set even when the language is unavailable: with only "zh" and "en" available, "fr" alone
        // ends in English, but "C" alone in Chinese.
        named = true;
        if (available.contains(Language(language)))
            return Language(language);
    }
    return named ? Language::english() : Language::chinese();
}

Language languageFor(const LanguageChoice &choice, const QStringList &uiLanguages, const QList<Language> &available)
{
    if (choice && available.contains(*choice))
        return *choice;
    return systemLanguage(uiLanguages, available);
}
