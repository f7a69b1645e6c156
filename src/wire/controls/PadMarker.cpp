#include "wire/controls/PadMarker.h"

namespace {

// The marker's place along one axis: 0 before the pad, its last place past
// the pad's far edge, otherwise insidePlace.
int markerAlong(int place, int padSize, int lastMarkerPlace, int insidePlace)
{
    if (place < 0)
        return 0;
    if (place > padSize)
        return lastMarkerPlace;
    return insidePlace;
}

} // namespace

QPoint padMarkerPosition(int x, int y)
{
    return {markerAlong(x, 220, 213, x - 6), markerAlong(y, 160, 154, y - 6)};
}

QPoint joystickMarkerPosition(QPoint padPoint)
{
    // it sits a pixel higher than under the pointer
    const int x = padPoint.x();
    const int y = padPoint.y();
    return {markerAlong(x, 220, 213, x - 6), markerAlong(y, 160, 154, y - 7)};
}
