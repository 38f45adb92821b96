#pragma once

#include "core/language.h"

// The program's texts and Qt's own (the message boxes' buttons, the text
// boxes' context menus, the colour and file dialogs) in one language,
// installed into the application object for the whole process, in place of
// any installed before. The program's texts are written in Chinese and come
// in English from the translation built into the program; Qt's are written
// in English and come in Chinese from Qt's translations: the system's
// (Debian's qt6-translations-l10n) on Linux, built in on Windows. Every
// widget has been told (QEvent::LanguageChange) when it returns. Needs the
// application object.
void installTranslations(Language language);

// The language of the system's interface (QLocale's UI languages).
Language systemLanguage();
