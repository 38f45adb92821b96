#pragma once

#include <QString>

namespace speech {

// Caption of the speech messages' boxes.
QString messageCaption();
// Speech is on but the system has no working voice; names the maker's
// support page, which the build sets.
QString missingVoiceMessage();
// A voice picked in the settings dialog could not speak.
QString previewFailedMessage();

} // namespace speech
