/*
 * Checks where a new window goes, given the previous window's frame, the work area and the top
 * left corners already taken. A table covers the plain step, the wrap at the edges and occupied
 * places; a second test fills the whole grid of places.
 */
#include "controls/Cascade.h"

#include "support/Test.h"

namespace {

/// A screen of 1024 by 768 less a task bar of 28 pixels at its bottom.
const QRect kRoom(0, 0, 1024, 740);
// In `kRoom` this leaves 384 pixels across and 160 down, so (384, 160) is the last place that
// fits; a step from (100, 141) would put the bottom at 741, past 740.
const QSize kFrame(640, 580);
/// Every place of a cascade from the top left of `kRoom`.
const QList<QPoint> kRunFromTheTopLeft{{0, 0},     {20, 20},   {40, 40},   {60, 60},  {80, 80},
                                       {100, 100}, {120, 120}, {140, 140}, {160, 160}};

struct Step {
    const char* what;
    QPoint previous;
    QList<QPoint> taken;
    QPoint expected;
    QRect room = kRoom;
};

} // namespace

TEST(Cascade, TheNextWindowStepsDownAndRightWithinTheWorkAreaAndPastAnyWindowAlreadyThere)
{
    const Step steps[] = {
        {"a plain step", {100, 50}, {{100, 50}}, {120, 70}},
        {"a step to the last place that fits", {364, 140}, {}, {384, 160}},
        {"past the bottom", {100, 141}, {}, {0, 0}},
        {"past the right", {365, 10}, {}, {0, 0}},
        {"past the bottom of a work area below a top panel", {100, 170}, {}, {0, 30}, {0, 30, 1024, 738}},
        {"onto a window that is already where the next goes", {100, 50}, {{120, 70}, {140, 90}}, {160, 110}},
        {"wrapped onto a window already at the top left", {100, 150}, {{0, 0}, {100, 150}}, {20, 20}},
        {"wrapped onto a whole run of windows from the top left", {160, 160}, kRunFromTheTopLeft, {20, 0}},
        {"larger than the work area", {0, 0}, {}, {0, 0}, {0, 0, 600, 500}},
    };
    for (const auto& [what, previous, taken, expected, room] : steps)
        EXPECT_EQ(controls::nextInCascade({previous, kFrame}, room, taken), expected) << what;
}

TEST(Cascade, AWorkAreaFullOfWindowsStillGivesAPlaceWithinIt)
{
    // Leaves 180 pixels each way, so steps of 20 give the 10 by 10 places that the loops take.
    const QRect room({}, kFrame + QSize(180, 180));
    QList<QPoint> taken;
    for (int left = 0; left <= 180; left += controls::kCascadeStep.x()) {
        for (int top = 0; top <= 180; top += controls::kCascadeStep.y())
            taken << QPoint(left, top);
    }
    EXPECT_EQ(controls::nextInCascade({{0, 0}, kFrame}, room, taken), QPoint(0, 0));
}
