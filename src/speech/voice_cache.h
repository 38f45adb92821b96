#pragma once

#include "speech/voice_catalog.h"

#include <QString>

#include <optional>

namespace speech {

// The installed voices kept between runs, so that a run's first call need
// not wait seconds for the service to list them. One voice a line, its
// fields separated by tabs, which the service's own listing never has in
// them. A file that cannot be read, or has a line that is not a voice,
// gives none.
std::optional<VoiceListing> readVoiceCache(const QString &path);
// Replaces the file whole; a failure only costs the next run its head start.
void writeVoiceCache(const QString &path, const VoiceListing &voices);

} // namespace speech
