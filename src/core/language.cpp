#include "core/language.h"

LanguageChoice languageChoiceFromText(const QString &text)
{
    const QString value = text.trimmed().toLower();
    if (value == u"zh")
        return LanguageChoice::Chinese;
    if (value == u"en")
        return LanguageChoice::English;
    return LanguageChoice::System;
}

QString languageChoiceText(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Chinese:
        return QStringLiteral("zh");
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::System:
        break;
    }
    return QStringLiteral("system");
}

Language systemLanguage(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
        if (language.isEmpty() || language == u"c" || language == u"posix")
            continue;
        return language == u"zh" ? Language::Chinese : Language::English;
    }
    return Language::Chinese;
}

Language languageFor(LanguageChoice choice, const QStringList &uiLanguages)
{
    switch (choice) {
    case LanguageChoice::Chinese:
        return Language::Chinese;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::System:
        break;
    }
    return systemLanguage(uiLanguages);
}
