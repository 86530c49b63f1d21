#pragma once

#include <vector>

// Where a window of the program opens among those of its other countdowns.
struct PlaceBox
{
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PlaceBox &) const = default;
};

// The place (outer frame) for a new window of width x height in the screen's work area: the first,
// top to bottom and then left to right, where it covers none of the others and lies wholly in the
// area; where there is none, the first spot of a cascade from the area's top left, a step down and
// right at a time (a column further on where it would leave the area), on which no other has its
// top left corner. Right to left where rightToLeft.
PlaceBox FreePlace(const PlaceBox &area, int width, int height, const std::vector<PlaceBox> &others,
                   int step, bool rightToLeft = false);
