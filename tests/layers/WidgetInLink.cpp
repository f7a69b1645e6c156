// A link file that shows a box itself, as the link must not: the link asks
// for boxes through its owner. This must not compile.
#include "link/RobotLink.h"

#include <QtWidgets/QMessageBox>

void askTheOperatorDirectly()
{
    QMessageBox::information(nullptr, QStringLiteral("Robot"), QStringLiteral("Connected"));
}
