#pragma once

#include "rollcall/call_order.h"
#include "rollcall/name_list.h"
#include "rollcall/random_generator.h"

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class IntervalTimer;
struct Options;

namespace rollcall {

// What the roll call acts on besides its own state: the name label, the
// automatic-minimise timer (minimizeAfterCallTimer) with the delay a shown name gets, the
// flash timer (flashTimer) of the main window, the options, and the main
// window's services.
struct RollCallHost
{
    QLabel &nameLabel;
    IntervalTimer &minimizeTimer;
    const int &minimizeMs;
    IntervalTimer &flashTimer;
    const Options &settings;
    std::function<void()> cancelCountdownIfRunning;
    std::function<void()> restoreApplication;
    std::function<void(const QString &)> speakName;
    std::function<void()> reportEmptyList;
};

// The name list, the order of calling and the roll-call command.
class RollCall
{
public:
    static constexpr int kFlashTicks = 5;

    explicit RollCall(RollCallHost host);

    NameList Names;
    CallOrderList CallOrder;
    int CallPos = 0;
    RandomGenerator generator;

    // Replaces Names with the name-list file's entries. The order and the
    // position are emptied with the old list, so they never point into a
    // list that is gone; on failure Names stays empty and the AppError
    // propagates.
    void load(const QString &path);
    void reorder(bool listOrder);
    void showNextName();
    void call();
    void flashTick();

private:
    RollCallHost m_host;
};

} // namespace rollcall
