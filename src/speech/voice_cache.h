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
// The kept voices a call or the options dialog can need, without the
// thousands of variants of a large listing (espeak-ng's 13,362 voices take
// some 6 MB in memory): every base voice, the first variant of each
// language of each module (which a choice by language takes where no base
// voice speaks it), and the variants described as voiceName (letter case
// ignored), in the file's order. Fails as readVoiceCache does.
std::optional<VoiceListing> readVoiceCacheForCalls(const QString &path, const QString &voiceName);
// Replaces the file whole; a failure only costs the next run its head start.
void writeVoiceCache(const QString &path, const VoiceListing &voices);

} // namespace speech
