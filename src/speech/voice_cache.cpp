#include "speech/voice_cache.h"

#include "core/system_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace speech {

namespace {

constexpr int kFields = 5;

} // namespace

std::optional<VoiceListing> readVoiceCache(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    VoiceListing voices;
    for (const QString &line : decodeUtf8Text(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() != kFields || fields[0].isEmpty())
            return std::nullopt;
        voices.push_back({fields[0], fields[1] == u"1", fields[2], fields[3], fields[4]});
    }
    return voices;
}

void writeVoiceCache(const QString &path, const VoiceListing &voices)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QString text;
    for (const platform::SpeechVoice &voice : voices) {
        text += QStringList{voice.description, voice.variant ? QStringLiteral("1") : QStringLiteral("0"), voice.module,
                            voice.name, voice.language}
                    .join(u'\t');
        text += u'\n';
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

} // namespace speech
