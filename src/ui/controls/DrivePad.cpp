// Driving with the mouse: while the left button is held on the pad, the
// pointer's place relative to the pad's centre becomes the two wheel
// demands, which the drive tick sends four times a second.
#include "ui/DrivePanel.h"

#include "link/platform/Pointer.h"
#include "link/RobotLink.h"
#include "ui/Picture.h"
#include "wire/controls/DriveMixing.h"
#include "wire/controls/PadMarker.h"
#include "wire/settings/ControllerSettings.h"

#include <QMouseEvent>
#include <QSlider>

void DrivePanel::PadMouseDown(QMouseEvent *event)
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

void DrivePanel::PadMouseMove(QMouseEvent *event)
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

void DrivePanel::PadMouseUp(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasDragging = padDragging;
    letGoOfPad();
    if (wasDragging)
        platform.pointer->moveTo(padAnchorPoint);
    link.sendStops(QStringLiteral("Send Error mouse up"));
}

void DrivePanel::letGoOfPad()
{
    link.releaseWheelDemands();
    padDragging = false;
    Image4->hide();
    Image4->move(105, 75);
    emit padLetGo();
}

void DrivePanel::padPointerLost()
{
    // Only the operator's hand keeps the robot moving: a drag that loses the
    // pointer (a box opens, the window loses the focus, the grab goes) ends
    // as a release does. The pointer stays where the operator took it.
    if (!padDragging)
        return;
    letGoOfPad();
    link.sendStops(QStringLiteral("Send Error mouse up"));
}

void DrivePanel::showStickMarker(QPoint at)
{
    Image4->move(at);
    Image4->show();
    Image4->raise();
}
