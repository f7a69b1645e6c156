// Driving with the mouse: while the left button is held on the pad, the
// pointer's place relative to the pad's centre becomes the two wheel
// demands, which the drive tick sends four times a second.
#include "ui/TForm2.h"

#include "link/platform/Pointer.h"
#include "ui/Picture.h"
#include "wire/controls/DriveMixing.h"
#include "wire/controls/PadMarker.h"

#include <QMouseEvent>
#include <QSlider>

void TForm2::PadMouseDown(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    link.releaseWheelDemands();
    padDragging = true;
    Image4->show();
    Image4->raise();
    // the pointer starts from the pad's centre
    padAnchorPoint = Image1->mapToGlobal(QPoint(110, 80));
    platform.pointer->moveTo(padAnchorPoint);
    Image4->move(126, 110);
    link.releaseWheelDemands();
    link.sendStops(QStringLiteral("Send Error"));
}

void TForm2::PadMouseMove(QMouseEvent *event)
{
    if (!padDragging)
        return;
    if (!(event->buttons() & Qt::LeftButton)) {
        // the release went elsewhere (the pointer grab was lost)
        padPointerLost();
        return;
    }
    const QPoint at = event->position().toPoint();
    Image4->move(padMarkerPosition(at.x(), at.y()));
    const WheelDemands demands = padToWheels(at.x(), at.y(), settings.padSensitivity);
    link.setWheelDemands(demands.left, demands.right);
}

void TForm2::PadMouseUp(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasDragging = padDragging;
    letGoOfPad();
    if (wasDragging)
        platform.pointer->moveTo(padAnchorPoint);
    link.sendStops(QStringLiteral("Send Error mouse up"));
}

void TForm2::letGoOfPad()
{
    link.releaseWheelDemands();
    lastJoyX = lastJoyY = 0; // the stick is followed afresh, wherever it is

    padDragging = false;
    Image4->hide();
    Image4->move(105, 75);
}

void TForm2::padPointerLost()
{
    // Only the operator's hand keeps the robot moving: a drag that loses the
    // pointer (a box opens, the window loses the focus, the grab goes) ends
    // as a release does. The pointer stays where the operator took it.
    if (!padDragging)
        return;
    letGoOfPad();
    link.sendStops(QStringLiteral("Send Error mouse up"));
}
