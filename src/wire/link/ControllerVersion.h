#pragma once
#include <QString>

// The controller's version: sent with every login, shown in the window and
// the help dialog, compared with the one the maker publishes.
inline const QString ControllerVersion = QStringLiteral("3.2");
