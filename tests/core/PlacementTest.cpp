#include "core/Placement.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

const PlaceBox Screen{0, 0, 1280, 1024};
constexpr int W = 245, H = 90, Step = 36;

bool Overlap(const PlaceBox &a, const PlaceBox &b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Opens windows one after another, each where FreePlace puts it among those already open.
std::vector<PlaceBox> Open(int count, std::vector<PlaceBox> open = {})
{
    for (int i = 0; i < count; ++i)
        open.push_back(FreePlace(Screen, W, H, open, Step));
    return open;
}

TEST(FreePlace, TakesTheFirstPlaceThatCoversNoOther)
{
    const struct
    {
        const char *name;
        std::vector<PlaceBox> others;
        PlaceBox expected;
    } cases[] = {
        {"an empty screen: its top left", {}, {0, 0, W, H}},
        {"beside the default window's place", {{183, 108, W, H}}, {0, 0, W, H}},
        {"right of one at the top left", {{0, 0, W, H}}, {W, 0, W, H}},
        {"under a full row", {{0, 0, 1280, H}}, {0, H, W, H}},
        {"in a gap just wide enough", {{0, 0, 100, H}, {100 + W, 0, 935, H}}, {100, 0, W, H}},
        {"not in a gap too narrow", {{0, 0, 100, H}, {99 + W, 0, 936, H}}, {0, H, W, H}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FreePlace(Screen, W, H, c.others, Step), c.expected) << c.name;
}

// 20 windows fit on the screen side by side: no two overlap (12 of 20 lay exactly under another
// on 8 places), all wholly on the screen.
TEST(FreePlace, TwentyWindowsOverlapNowhere)
{
    const std::vector<PlaceBox> open = Open(20);
    for (std::size_t i = 0; i < open.size(); ++i) {
        EXPECT_TRUE(open[i].x >= 0 && open[i].y >= 0 && open[i].x + W <= 1280 &&
                    open[i].y + H <= 1024)
            << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(open[i], open[j])) << i << " and " << j;
    }
}

// More than fit: the rest cascade, never two on one spot, all on the screen (42 of 50 lay under
// another before).
TEST(FreePlace, FiftyWindowsNeverShareASpot)
{
    const std::vector<PlaceBox> open = Open(50);
    std::set<std::pair<int, int>> spots;
    for (const PlaceBox &box : open) {
        EXPECT_TRUE(spots.insert({box.x, box.y}).second) << box.x << "," << box.y;
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + W <= 1280 && box.y + H <= 1024);
    }
}

TEST(FreePlace, RightToLeftStartsAtTheRight)
{
    EXPECT_EQ(FreePlace(Screen, W, H, {}, Step, true), (PlaceBox{1280 - W, 0, W, H}));
    EXPECT_EQ(FreePlace(Screen, W, H, {{1280 - W, 0, W, H}}, Step, true),
              (PlaceBox{1280 - 2 * W, 0, W, H}));
    // A work area that does not start at 0 (a panel on the left).
    EXPECT_EQ(FreePlace({48, 0, 1232, 1024}, W, H, {}, Step), (PlaceBox{48, 0, W, H}));
}

} // namespace
