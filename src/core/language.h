#pragma once

#include <QString>
#include <QStringList>

// The interface's language: the teacher's choice in the options dialog and
// the language it comes to.
enum class LanguageChoice
{
    System, // the system's language
    Chinese,
    English,
};

enum class Language
{
    Chinese,
    English,
};

// The choice as set.ini keeps it (language=system|zh|en); anything else
// reads as following the system, so that a hand-edited value never leaves
// the teacher with a program in a language they did not pick.
LanguageChoice languageChoiceFromText(const QString &text);
QString languageChoiceText(LanguageChoice choice);

// The system's language from its UI languages, most wanted first (as
// QLocale::uiLanguages() gives them, from LANGUAGE/LC_ALL/LC_MESSAGES/LANG
// on Linux and the user's UI language on Windows): Chinese for Chinese and
// where the system names no language (C, POSIX, nothing), English for any
// other.
Language systemLanguage(const QStringList &uiLanguages);

// The language in force for a choice.
Language languageFor(LanguageChoice choice, const QStringList &uiLanguages);
