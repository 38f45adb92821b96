/*
 * Turns a key press into a hotkey field value and decides whether the field takes it.
 * typedFieldValue settles the modifiers; refusalOf then looks the complete value up through
 * commonUseOf and words the message if it is listed. The lookup compares whole values, so it has
 * to be given the completed value, not the bare key.
 */
#include "hotkeys/typed_hot_key.h"

#include "hotkeys/hot_key.h"

#include <QCoreApplication>

#include <array>

namespace hotkeys {

namespace {

constexpr std::uint16_t kVkF1 = 0x70;
constexpr std::uint16_t kVkF24 = 0x87;

struct CommonUse
{
    // Key code and modifier bits in one number, so one more modifier makes another combination:
    // Ctrl + C (0x4043) is listed, Ctrl + Shift + C (0x6043) is not.
    int value;
    const char *use;
};

using namespace field;
constexpr std::array kCommonUses{
    CommonUse{kCtrl | 'Z', QT_TRANSLATE_NOOP("GlobalHotkeys", "撤销")},
    CommonUse{kCtrl | 'Y', QT_TRANSLATE_NOOP("GlobalHotkeys", "重做")},
    CommonUse{kCtrl | 'X', QT_TRANSLATE_NOOP("GlobalHotkeys", "剪切")},
    CommonUse{kCtrl | 'C', QT_TRANSLATE_NOOP("GlobalHotkeys", "复制")},
    CommonUse{kCtrl | 'V', QT_TRANSLATE_NOOP("GlobalHotkeys", "粘贴")},
    CommonUse{kCtrl | 'A', QT_TRANSLATE_NOOP("GlobalHotkeys", "全选")},
    CommonUse{kCtrl | 'S', QT_TRANSLATE_NOOP("GlobalHotkeys", "保存")},
    CommonUse{kCtrl | 'O', QT_TRANSLATE_NOOP("GlobalHotkeys", "打开")},
    CommonUse{kCtrl | 'N', QT_TRANSLATE_NOOP("GlobalHotkeys", "新建")},
    CommonUse{kCtrl | 'P', QT_TRANSLATE_NOOP("GlobalHotkeys", "打印")},
    CommonUse{kCtrl | 'F', QT_TRANSLATE_NOOP("GlobalHotkeys", "查找")},
    CommonUse{kCtrl | 'W', QT_TRANSLATE_NOOP("GlobalHotkeys", "关闭")},
    CommonUse{kCtrl | 0x2D, QT_TRANSLATE_NOOP("GlobalHotkeys", "复制")}, // Insert
    CommonUse{kAlt | 0x73, QT_TRANSLATE_NOOP("GlobalHotkeys", "关闭窗口")}, // F4
    CommonUse{kAlt | 0x09, QT_TRANSLATE_NOOP("GlobalHotkeys", "切换窗口")}, // Tab
    CommonUse{kAlt | kShift | 0x09, QT_TRANSLATE_NOOP("GlobalHotkeys", "切换窗口")},
    CommonUse{kAlt | 0x1B, QT_TRANSLATE_NOOP("GlobalHotkeys", "切换窗口")}, // Esc
    CommonUse{kCtrl | 0x1B, QT_TRANSLATE_NOOP("GlobalHotkeys", "打开开始菜单")},
    CommonUse{kCtrl | kShift | 0x1B, QT_TRANSLATE_NOOP("GlobalHotkeys", "打开任务管理器")},
    CommonUse{kAlt | 0x20, QT_TRANSLATE_NOOP("GlobalHotkeys", "打开窗口菜单")}, // Space
    CommonUse{kCtrl | kAlt | 0x2E, QT_TRANSLATE_NOOP("GlobalHotkeys", "打开安全选项")}, // Delete
};

} // namespace

int typedFieldValue(std::uint16_t vk, int modifierBits)
{
    const bool functionKey = vk >= kVkF1 && vk <= kVkF24;
    // Shift + A arrives as 0x41 with 0x2000 and leaves as 0xA041, Alt + Shift + A; Ctrl + A keeps
    // its modifiers, and F4 alone stays 0x73.
    if (!functionKey && !(modifierBits & (kCtrl | kAlt)))
        modifierBits |= kAlt;
    return vk | (modifierBits & kModifierBits);
}

std::optional<QString> commonUseOf(int fieldValue)
{
    for (const CommonUse &common : kCommonUses) {
        if (common.value == fieldValue)
            return QCoreApplication::translate("GlobalHotkeys", common.use);
    }
    return std::nullopt;
}

std::optional<QString> refusalOf(int fieldValue)
{
    // An empty field (0) matches no entry, so clearing a hotkey is not refused.
    const std::optional<QString> use = commonUseOf(fieldValue);
    if (!use)
        return std::nullopt;
    // Both arguments go in with one call, so a percent sign in the first could not be taken for a
    // placeholder of the second.
    return QCoreApplication::translate("GlobalHotkeys", "%1 是各程序常用的组合键（%2），不能设为全局热键。")
        .arg(field::textOf(fieldValue), *use);
}

} // namespace hotkeys
