/*
 * Keeps the voice listing as UTF-8 text, one voice to a line, its fields separated by tabs. Both
 * readers share one parser and differ only in which lines they keep. They return nothing for a
 * file that cannot be opened or has a malformed line, while an empty file gives an empty listing.
 */
#include "speech/voice_cache.h"

#include "core/system_text.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <array>

namespace speech {

namespace {

// In order: description, variant flag, module, name, language. The writer and the indexes used by
// both readers must agree on this.
constexpr int kFields = 5;

using Fields = std::array<QByteArrayView, kFields>;

// Splits a line into its fields; false when it is not a voice.
bool splitLine(QByteArrayView line, Fields &fields)
{
    int field = 0;
    for (qsizetype start = 0;; ++field) {
        const qsizetype tab = line.indexOf('\t', start);
        // The last field may hold no further tab, so a line of four fields fails here and one of
        // six fails below.
        if (field == kFields - 1) {
            fields[std::size_t(field)] = line.sliced(start);
            return tab < 0 && !fields[0].isEmpty();
        }
        if (tab < 0)
            return false;
        fields[std::size_t(field)] = line.sliced(start, tab - start);
        start = tab + 1;
    }
}

// The voices of the file for which keep(fields) holds, in the file's order;
// each line is decoded only when kept.
template <typename Keep>
std::optional<VoiceListing> readKept(const QString &path, Keep keep)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    VoiceListing voices;
    Fields fields;
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        start = end + 1;
        if (line.isEmpty())
            continue;
        // One bad line rejects the whole file, even if keep would have passed over it, so a
        // damaged listing is never taken for a shorter one.
        if (!splitLine(line, fields))
            return std::nullopt;
        if (keep(fields))
            voices.push_back({decodeUtf8Text(fields[0]), fields[1] == "1", decodeUtf8Text(fields[2]),
                              decodeUtf8Text(fields[3]), decodeUtf8Text(fields[4])});
    }
    return voices;
}

} // namespace

std::optional<VoiceListing> readVoiceCache(const QString &path)
{
    return readKept(path, [](const Fields &) { return true; });
}

std::optional<VoiceListing> readVoiceCacheForCalls(const QString &path, const QString &voiceName)
{
    QSet<QByteArray> languagesWithVariant; // by module and language
    return readKept(path, [&](const Fields &fields) {
        if (fields[1] != "1")
            return true;
        // A field before the last cannot contain a tab, so different pairs of module and language
        // never give the same key.
        QByteArray language = fields[2].toByteArray() + '\t' + fields[4].toByteArray();
        if (!languagesWithVariant.contains(language)) {
            languagesWithVariant.insert(std::move(language));
            return true;
        }
        // Further variants stay only if their description is the chosen voice: of A, B and C in
        // one module and language, with "c" chosen, A and C are kept.
        return !voiceName.isEmpty() && QString::fromUtf8(fields[0]).compare(voiceName, Qt::CaseInsensitive) == 0;
    });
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
    // QSaveFile writes to a temporary file that commit() puts in place of the old one, so a failed
    // write leaves the previous listing as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

} // namespace speech
