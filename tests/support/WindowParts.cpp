#include "WindowParts.h"

#include "link/platform/ApplicationFolder.h"

#include <QMouseEvent>

WindowParts::WindowParts(const Platform &platform)
    : platform(platform), robots(applicationFolder()), link(platform, network, robots, settingsStore.settings)
{
}

void holdPad(TForm2 &window)
{
    const QPointF centre(110, 80);
    QMouseEvent press(QEvent::MouseButtonPress, centre, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    window.drivePanel().PadMouseDown(&press);
}
