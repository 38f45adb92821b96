#pragma once

#include "core/language.h"

#include <QList>

// The program's texts and Qt's own (the message boxes' buttons, the text
// boxes' context menus, the colour and file dialogs) in one language,
// installed into the application object for the whole process, in place of
// any installed before. The program's texts are written in Chinese and come
// in another language from its translation built into the program
// (translations/rolvex_<code>.ts); Qt's are written in English and come in
// another language from Qt's translations: the system's (Debian's
// qt6-translations-l10n) on Linux, Chinese built in on Windows. Every widget
// has been told (QEvent::LanguageChange) when it returns. Needs the
// application object.
void installTranslations(const Language &language);

// The languages the program has: Chinese and each translation built in.
QList<Language> builtInLanguages();
// Each of them by its name in itself, for the options dialog: the name a
// translation gives "中文" (the language's own name, from its translator).
QList<LanguageOffer> languageOffers();

// The language in force for the teacher's choice on this system, among
// those the program has (languageFor).
Language languageInForce(const LanguageChoice &choice);
// The language of the system's interface among those the program has.
Language systemLanguage();
