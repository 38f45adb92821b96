/*
 * Checks centredWithin() against a table of owner windows, dialog sizes and screen areas, two
 * screens side by side among them. Rectangles are compared as text, so a failure prints both in a
 * readable form.
 */
#include "dialogs/dialog_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

std::string text(const QRect &r)
{
    return std::to_string(r.width()) + 'x' + std::to_string(r.height()) + '+' + std::to_string(r.x()) + '+' +
           std::to_string(r.y());
}

const QRect kLaptop(0, 0, 1280, 800);
const QRect kProjector(1280, 0, 1920, 1080); // right of the laptop

TEST(DialogPlacement, CentredOverTheOwnerAndWhollyOnItsScreen)
{
    // The first case centres 405 by 505 over the owner: 400 + (473 - 405) / 2 = 434 and 300 + (149
    // - 505) / 2 = 122. In the second, y would be 462 and the bottom 967, so it moves up to 800 -
    // 505 = 295. A dialog larger than the screen keeps its size and starts at the top left corner.
    const struct
    {
        const char *what;
        QRect owner;
        QSize size;
        QRect area;
        QRect expected;
    } cases[] = {
        {"in the middle", {400, 300, 473, 149}, {405, 505}, kLaptop, {434, 122, 405, 505}},
        {"near the bottom right", {800, 640, 473, 149}, {405, 505}, kLaptop, {834, 295, 405, 505}},
        {"near the top left", {0, 0, 473, 149}, {562, 336}, kLaptop, {0, 0, 562, 336}},
        {"on the projector", {2000, 500, 473, 149}, {405, 505}, kProjector, {2034, 322, 405, 505}},
        {"at the projector's left edge", {1280, 900, 200, 100}, {405, 505}, kProjector, {1280, 575, 405, 505}},
        {"larger than the screen", {100, 100, 473, 149}, {1400, 900}, kLaptop, {0, 0, 1400, 900}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(centredWithin(c.owner, c.size, c.area)), text(c.expected)) << c.what;
}

} // namespace
