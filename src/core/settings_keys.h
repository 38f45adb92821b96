#pragma once

// Every key of the settings file, all in section "set", with its default.
// Reads and writes name keys only through these constants.
namespace key {

struct Int
{
    const char *name;
    int defaultValue;
};

struct Bool
{
    const char *name;
    bool defaultValue;
};

struct Text
{
    const char *name;
    const char *defaultValue; // UTF-8
};

inline constexpr const char *kSection = "set";

inline constexpr Int formwidth{"formwidth", 473};
inline constexpr Int formheight{"formheight", 149};
inline constexpr Int formleft{"formleft", 0};
inline constexpr Int formtop{"formtop", 0};
inline constexpr Int labelfontsize{"labelfontsize", 60};
inline constexpr Text labelfontname{"labelfontname", "宋体"};
inline constexpr Text labelfontcolor{"labelfontcolor", "clLime"};
// The name's type grows and shrinks with the window, labelfontsize being its
// size at the window's first size.
inline constexpr Bool labelfontscale{"labelfontscale", true};
inline constexpr Text backcolor{"backcolor", "clBlack"};
inline constexpr Bool BorderStyleNone{"BorderStyleNone", false};
inline constexpr Bool FormTransparent{"FormTransparent", false};
inline constexpr Bool cantts{"cantts", false};
#ifdef _WIN32
inline constexpr Text ttsname{"ttsname", "Microsoft Simplified Chinese"};
#else
// No voice named: each name is read by a voice for its letters (chooseVoice).
inline constexpr Text ttsname{"ttsname", ""};
#endif
inline constexpr Bool shunxu{"shunxu", false};
inline constexpr Bool keepround{"keepround", false};
inline constexpr Int pickcount{"pickcount", 4}; // names called at once by 抽取多人…
// The classes: the first class's name once renamed, and the class called
// from once it is not the first.
inline constexpr Text firstclass{"firstclass", "默认班级"};
inline constexpr Text currentclass{"currentclass", ""};
// The interface's language: system, or a language's code (zh, en).
inline constexpr Text language{"language", "system"};
inline constexpr Bool savehistory{"savehistory", false};
inline constexpr Bool canrun{"canrun", false};
inline constexpr Bool canautomin{"canautomin", false};
inline constexpr Int mintime{"mintime", 5};
inline constexpr Text mintimeText{"mintime", "5"}; // the settings dialog shows it as typed
inline constexpr Bool softautomin{"softautomin", false};
inline constexpr Bool canplaywav{"canplaywav", true};
inline constexpr Int HotKey_Key{"HotKey_Key", 115}; // F4
inline constexpr Int HotKey_Shift{"HotKey_Shift", 0};
inline constexpr Int HotKey_Key2{"HotKey_Key2", 114}; // F3
inline constexpr Int HotKey_Shift2{"HotKey_Shift2", 0};
inline constexpr Int HotKey_Key3{"HotKey_Key3", 117}; // F6
inline constexpr Int HotKey_Shift3{"HotKey_Shift3", 0};
inline constexpr Int HotKey_Key4{"HotKey_Key4", 0}; // none: 抽取多人 has no hotkey at first
inline constexpr Int HotKey_Shift4{"HotKey_Shift4", 0};
inline constexpr Int HotKey_Key5{"HotKey_Key5", 0}; // none: 撤销点名 has no hotkey at first
inline constexpr Int HotKey_Shift5{"HotKey_Shift5", 0};

// The key and modifier settings of hotkey 1 to 5, in that order.
struct HotKeyPair
{
    Int key;
    Int shift;
};
inline constexpr HotKeyPair kHotKeys[5] = {
    {HotKey_Key, HotKey_Shift},   {HotKey_Key2, HotKey_Shift2}, {HotKey_Key3, HotKey_Shift3},
    {HotKey_Key4, HotKey_Shift4}, {HotKey_Key5, HotKey_Shift5},
};

} // namespace key
