/*
 * Provides a FullScreenFront that leaves the window untouched and reports nothing over it, so
 * callers can use it like any other.
 */
#include "platform/full_screen_front.h"

namespace platform {

namespace {

class NoFullScreenFront final : public FullScreenFront
{
public:
    std::optional<QRect> bringAbove(QWidget &) override { return std::nullopt; }
    std::optional<QRect> fullScreenOver(const QWidget &) override { return std::nullopt; }
};

} // namespace

std::unique_ptr<FullScreenFront> noFullScreenFront()
{
    return std::make_unique<NoFullScreenFront>();
}

} // namespace platform
