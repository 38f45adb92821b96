#pragma once

#include "speech/voice_catalog.h"

#include <QString>
#include <QStringList>

namespace speech {

// The settings dialog's voice list: the base voices in the service's order.
// Variants are left out (espeak-ng has about a hundred of each of its 131
// voices), except the one named by `selected`, so that a variant chosen
// through set.ini still shows as chosen.
QStringList dialogVoices(const VoiceListing &voices, const QString &selected);

} // namespace speech
