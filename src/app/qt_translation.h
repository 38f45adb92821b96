#pragma once

// Qt's own texts in the program's language, Chinese: the message boxes'
// buttons, the text boxes' context menus, the colour dialog. On Linux they
// come from the system's Qt translations (Debian's qt6-translations-l10n);
// the Windows program carries them inside the executable. Without them Qt's
// texts stay English. Needs the application object.
void installQtTranslation();
