#pragma once

#include "core/color_text.h"
#include "core/options.h"
#include "dialogs/name_font.h"
#include "hotkeys/hot_key.h"

#include <functional>

class QWidget;

namespace platform {
class Messages;
}
namespace speech {
class Speaker;
}

// What the options dialog confirms: the options, the automatic-minimise
// delay as typed and as seconds, the hotkeys and the name area's
// background colour. An empty voice name leaves the stored voice alone;
// the countdown's end sound is not the dialog's and is left as it is.
struct OptionsChange
{
    Options options;
    QString minimizeSecondsText;
    int minimizeSeconds = 0;
    hotkeys::HotKeys hotkeys{};
    ColorValue backColor = 0;
};

// What the options dialog works with; the main window provides it.
class OptionsHost : public NameFont
{
public:
    // The window the dialog belongs to and is centred on.
    virtual QWidget &dialogOwner() = 0;
    virtual QString settingsDirectory() const = 0;
    virtual platform::Messages &messages() = 0;
    virtual speech::Speaker &speaker() = 0;
    virtual const hotkeys::HotKeys &hotKeysInForce() const = 0;
    virtual ColorValue nameBackColor() const = 0;
    // Writes the change to the settings file and puts it in force. False
    // when a changed hotkey was refused (and told): the dialog stays open,
    // and nothing has been written or changed.
    virtual bool applyOptions(const OptionsChange &change) = 0;
};
