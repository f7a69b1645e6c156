#pragma once
#include <QPoint>

// Where the 20 x 20 marker that follows the pointer sits, relative to the
// drive pad's top-left corner, in the form's own pixels.

// For a pointer place in pad pixels while the pad is held; beyond the pad the
// marker stops at its edges.
QPoint padMarkerPosition(int x, int y);

// For a joystick's place on the pad (joystickPadPoint).
QPoint joystickMarkerPosition(QPoint padPoint);
