#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

// A voice as speech-dispatcher reports it: the output module that provides
// it, its name and its language.
struct ServiceVoice
{
    QString module;
    QString name;
    QString language;
};

// The descriptions shown for the voices: the name alone where it is unique,
// otherwise the name with its language, then also its module, then also a
// running number, so that a user can tell the entries apart.
QStringList voiceDescriptions(const std::vector<ServiceVoice> &voices);

} // namespace platform
