#pragma once

#include <QString>

namespace about {

// The About box's text: the first stored text, two line breaks, the second,
// unscrambled afresh on each call.
QString aboutText();

} // namespace about
