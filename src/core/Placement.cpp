#include "core/Placement.h"

#include <algorithm>

namespace {

bool Overlap(const PlaceBox &a, const PlaceBox &b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool Inside(const PlaceBox &box, const PlaceBox &area)
{
    return box.x >= area.x && box.y >= area.y && box.x + box.width <= area.x + area.width &&
           box.y + box.height <= area.y + area.height;
}

} // namespace

PlaceBox FreePlace(const PlaceBox &area, int width, int height, const std::vector<PlaceBox> &others,
                   int step, bool rightToLeft)
{
    // Mirrored, right to left reads as left to right.
    const auto mirror = [&](PlaceBox box) {
        if (rightToLeft)
            box.x = area.x + area.width - (box.x - area.x) - box.width;
        return box;
    };
    std::vector<PlaceBox> taken;
    for (const PlaceBox &other : others)
        taken.push_back(mirror(other));

    // A free place touches the area's edge or another window on its left and on its top.
    std::vector<int> xs{area.x}, ys{area.y};
    for (const PlaceBox &other : taken) {
        xs.push_back(other.x + other.width);
        ys.push_back(other.y + other.height);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (const int y : ys)
        for (const int x : xs) {
            const PlaceBox box{x, y, width, height};
            if (Inside(box, area) &&
                std::none_of(taken.begin(), taken.end(),
                             [&](const PlaceBox &o) { return Overlap(box, o); }))
                return mirror(box);
        }

    // The cascade: run r starts r steps right of the area's top left and goes a step down and
    // right at a time, so that no two of its spots (nor two runs') are one.
    const int stride = std::max(1, step);
    const int acrossSteps = std::max(0, area.width - width) / stride;
    const int downSteps = std::max(0, area.height - height) / stride;
    for (int run = 0; run <= acrossSteps; ++run)
        for (int k = 0; k <= downSteps && k + run <= acrossSteps; ++k) {
            const PlaceBox box{area.x + (k + run) * stride, area.y + k * stride, width, height};
            if (std::none_of(taken.begin(), taken.end(),
                             [&](const PlaceBox &o) { return o.x == box.x && o.y == box.y; }))
                return mirror(box);
        }
    return mirror({area.x, area.y, width, height});
}
