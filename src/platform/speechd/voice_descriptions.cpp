/*
 * Makes two passes over the voices: the first counts how often each text occurs at each level of
 * detail, the second gives each voice the first level whose text was counted once. The result
 * keeps the order of the input.
 */
#include "platform/speechd/voice_descriptions.h"

#include <QHash>

#include <array>

namespace platform {

namespace {

constexpr int kLevels = 3;

QString describe(const ServiceVoice &voice, int level)
{
    switch (level) {
    case 0:
        return voice.name;
    case 1:
        return QStringLiteral("%1 (%2)").arg(voice.name, voice.language);
    default:
        return QStringLiteral("%1 (%2, %3)").arg(voice.name, voice.language, voice.module);
    }
}

} // namespace

QStringList voiceDescriptions(const std::vector<ServiceVoice> &voices)
{
    std::array<QHash<QString, int>, kLevels> uses;
    for (const ServiceVoice &voice : voices) {
        for (int level = 0; level < kLevels; ++level)
            ++uses[level][describe(voice, level)];
    }

    QStringList descriptions;
    descriptions.reserve(static_cast<qsizetype>(voices.size()));
    QHash<QString, int> repeats; // of the fullest description, seen so far
    for (const ServiceVoice &voice : voices) {
        QString description;
        // An empty name leaves the description empty even when counted once, so the next level is
        // tried.
        for (int level = 0; level < kLevels && description.isEmpty(); ++level) {
            if (uses[level].value(describe(voice, level)) == 1)
                description = describe(voice, level);
        }
        // Voices sharing even the fullest description are numbered from 1: "Anna (de, x)" twice
        // becomes "Anna (de, x) 1" and "Anna (de, x) 2".
        if (description.isEmpty()) {
            const QString fullest = describe(voice, kLevels - 1);
            description = QStringLiteral("%1 %2").arg(fullest).arg(++repeats[fullest]);
        }
        descriptions.append(description);
    }
    return descriptions;
}

} // namespace platform
