#include "core/options_file.h"

OptionsFile::OptionsFile(const QString &directory)
    : m_file(openSettings(directory))
{
}

StoredOptions OptionsFile::read() const
{
    StoredOptions stored;
    Options &options = stored.options;
    options.speakNames = m_file.readBool(key::cantts);
    options.voiceName = m_file.readText(key::ttsname);
    options.listOrder = m_file.readBool(key::shunxu);
    options.keepRound = m_file.readBool(key::keepround);
    options.recordHistory = m_file.readBool(key::savehistory);
    options.flashBeforeCall = m_file.readBool(key::canrun);
    options.minimizeAfterCall = m_file.readBool(key::canautomin);
    options.minimizeAfterStart = m_file.readBool(key::softautomin);
    options.countdownEndSound = m_file.readBool(key::canplaywav);
    options.nameGrowsWithWindow = m_file.readBool(key::labelfontscale);
    options.language = languageChoiceFromText(m_file.readText(key::language));
    stored.minimizeSecondsText = m_file.readText(key::mintimeText);
    stored.minimizeSeconds = m_file.readInt(key::mintime);
    for (std::size_t i = 0; i < stored.hotkeys.size(); ++i) {
        stored.hotkeys[i].key = static_cast<std::uint16_t>(m_file.readInt(key::kHotKeys[i].key));
        stored.hotkeys[i].modifiers = static_cast<std::uint16_t>(m_file.readInt(key::kHotKeys[i].shift));
    }
    return stored;
}

int OptionsFile::readPickCount() const
{
    return m_file.readInt(key::pickcount);
}

void OptionsFile::write(const StoredOptions &change)
{
    const Options &wanted = change.options;
    // Written only when it changes: the file names a voice only once the
    // teacher has picked one, and an empty name (a voice for each name's
    // letters) replaces a picked one.
    if (wanted.voiceName != m_file.readText(key::ttsname))
        m_file.writeText(key::ttsname.name, wanted.voiceName);
    // Unticked, speech goes off also when no voice is selected.
    m_file.writeBool(key::cantts.name, wanted.speakNames);
    m_file.writeText(key::mintime.name, change.minimizeSecondsText);
    m_file.writeBool(key::canautomin.name, wanted.minimizeAfterCall);
    m_file.writeBool(key::softautomin.name, wanted.minimizeAfterStart);
    m_file.writeBool(key::canrun.name, wanted.flashBeforeCall);
    m_file.writeBool(key::shunxu.name, wanted.listOrder);
    // Off, as they are by default, these two leave set.ini as it was until
    // they have once been ticked.
    if (wanted.recordHistory || m_file.holds(key::savehistory))
        m_file.writeBool(key::savehistory.name, wanted.recordHistory);
    if (wanted.keepRound || m_file.holds(key::keepround))
        m_file.writeBool(key::keepround.name, wanted.keepRound);
    writeHotKeys(change.hotkeys);
    // On, as by default, it leaves set.ini as it was until once turned off.
    if (!wanted.nameGrowsWithWindow || m_file.holds(key::labelfontscale))
        m_file.writeBool(key::labelfontscale.name, wanted.nameGrowsWithWindow);
    // Following the system, as by default, adds nothing to set.ini.
    if (wanted.language || m_file.holds(key::language))
        m_file.writeText(key::language.name, languageChoiceText(wanted.language));
}

void OptionsFile::writeHotKeys(const HotKeyCombinations &combinations)
{
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        // A hotkey that was never set (抽取多人's and 撤销点名's at first)
        // adds no keys to set.ini; one turned off is written, as 0, over the
        // key its absence would give.
        if (combinations[i].key == 0 && !m_file.holds(key::kHotKeys[i].key) && key::kHotKeys[i].key.defaultValue == 0)
            continue;
        m_file.writeInt(key::kHotKeys[i].key.name, combinations[i].key);
        m_file.writeInt(key::kHotKeys[i].shift.name, combinations[i].modifiers);
    }
}

void OptionsFile::writePickCount(int count)
{
    m_file.writeInt(key::pickcount.name, count);
}

void OptionsFile::writeSpeechOff()
{
    m_file.writeBool(key::cantts.name, false);
}

WindowState OptionsFile::readWindowState() const
{
    WindowState state;
    if (m_file.holds(key::formleft) || m_file.holds(key::formtop))
        state.position = QPoint(m_file.readInt(key::formleft), m_file.readInt(key::formtop));
    state.size = QSize(m_file.readInt(key::formwidth), m_file.readInt(key::formheight));
    state.fontName = m_file.readText(key::labelfontname);
    state.fontSize = m_file.readInt(key::labelfontsize);
    state.fontColor = m_file.readText(key::labelfontcolor);
    state.backColor = m_file.readColor(key::backcolor);
    state.borderless = m_file.readBool(key::BorderStyleNone);
    state.transparent = m_file.readBool(key::FormTransparent);
    return state;
}

void OptionsFile::writeWindowState(const WindowState &state)
{
    m_file.writeInt(key::formwidth.name, state.size.width());
    m_file.writeInt(key::formheight.name, state.size.height());
    m_file.writeInt(key::formleft.name, state.position.value_or(QPoint()).x());
    m_file.writeInt(key::formtop.name, state.position.value_or(QPoint()).y());
    m_file.writeInt(key::labelfontsize.name, state.fontSize);
    m_file.writeText(key::labelfontname.name, state.fontName);
    m_file.writeText(key::labelfontcolor.name, state.fontColor);
    m_file.writeText(key::backcolor.name, colorToText(state.backColor));
    m_file.writeBool(key::BorderStyleNone.name, state.borderless);
    m_file.writeBool(key::FormTransparent.name, state.transparent);
}

HotKeyCombinations OptionsFile::defaultHotKeys()
{
    HotKeyCombinations defaults;
    for (std::size_t i = 0; i < defaults.size(); ++i)
        defaults[i] = {static_cast<std::uint16_t>(key::kHotKeys[i].key.defaultValue),
                       static_cast<std::uint16_t>(key::kHotKeys[i].shift.defaultValue)};
    return defaults;
}

QSize OptionsFile::defaultWindowSize()
{
    return {key::formwidth.defaultValue, key::formheight.defaultValue};
}
