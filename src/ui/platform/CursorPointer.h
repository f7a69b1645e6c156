#pragma once
#include "link/platform/Pointer.h"

// The pointer as the window system moves it.
class CursorPointer : public Pointer {
public:
    void moveTo(QPoint screenPoint) override;
};
