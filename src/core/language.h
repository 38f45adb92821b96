#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// A language of the interface, by its ISO 639 code: "zh" for the program's
// texts as written, or the code of a translation built into the program
// ("en" for translations/rolvex_en.ts).
class Language
{
public:
    explicit Language(QString code)
        : m_code(std::move(code))
    {
    }
    static Language chinese() { return Language(QStringLiteral("zh")); }
    static Language english() { return Language(QStringLiteral("en")); }

    const QString &code() const { return m_code; }
    bool isChinese() const { return m_code == u"zh"; }
    bool operator==(const Language &) const = default;

private:
    QString m_code;
};

// The language part of a UI language, locale or voice language name
// ("zh-Hans-CN", "en_US.UTF-8", "en-gb"), lower case; empty for C and POSIX,
// which name none.
QString languagePart(const QString &tag);

// The teacher's choice in the options dialog: a language, or none to follow
// the system's.
using LanguageChoice = std::optional<Language>;

// The choice as set.ini keeps it (language=system, or the language's code).
// Anything that is not a language code reads as following the system, so
// that a hand-edited value never leaves the teacher with a program in a
// language nobody picked.
LanguageChoice languageChoiceFromText(const QString &text);
QString languageChoiceText(const LanguageChoice &choice);

// The system's language among those the program has, from its UI languages
// in the order the user wants them (as QLocale::uiLanguages() gives them,
// from LANGUAGE/LC_ALL/LC_MESSAGES/LANG on Linux and the user's UI language
// on Windows): the first one the program has; Chinese where the system
// names no language (C, POSIX, nothing); English for any other.
Language systemLanguage(const QStringList &uiLanguages, const QList<Language> &available);

// The language in force for a choice: the one chosen while the program has
// it, otherwise the system's.
Language languageFor(const LanguageChoice &choice, const QStringList &uiLanguages, const QList<Language> &available);

// A language as the options dialog offers it: by its name in itself.
struct LanguageOffer
{
    Language language;
    QString name;
};
