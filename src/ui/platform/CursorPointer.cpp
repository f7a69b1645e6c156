#include "ui/platform/CursorPointer.h"

#include <QCursor>

void CursorPointer::moveTo(QPoint screenPoint)
{
    QCursor::setPos(screenPoint);
}
