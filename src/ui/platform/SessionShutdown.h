#pragma once
#include <functional>

// When the desktop session ends (the session manager's request, or a
// SIGTERM), the controller ends promptly: no goodbye to the robot, no close
// handler. beforeEnd runs first, on the main thread (also inside the event
// loop of an open box): it lets go of moving wheels with the stops. The end
// is bounded: a second SIGTERM meanwhile ends the process at once, and so
// does a main thread that has not finished within a second.
void endProcessWhenSessionEnds(std::function<void()> beforeEnd);
