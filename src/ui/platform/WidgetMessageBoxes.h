#pragma once
#include "link/platform/MessageBoxes.h"

// Qt's own message box, modal over its owner.
class WidgetMessageBoxes : public MessageBoxes {
public:
    BoxAnswer show(QWidget *owner, const BoxRequest &request) override;
};
