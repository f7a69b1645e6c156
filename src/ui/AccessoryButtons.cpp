// The accessory buttons of the status bar: headlights in four steps, the
// laser pointer and remote charging of the head device. Each shows the state
// the link keeps.
#include "ui/StatusPanel.h"

#include "link/RobotLink.h"
#include "ui/ButtonLook.h"

#include <QToolButton>

void StatusPanel::headLightButtonClick()
{
    if (headLightButton->isEnabled())
        link.headlightStep();
}

void StatusPanel::LaserButtonClick()
{
    link.laserToggle();
}

void StatusPanel::CharginButtonClick()
{
    link.chargeToggle();
}

void StatusPanel::showAccessories()
{
    const LinkState &s = link.state();
    static const QColor headlightColours[] = {Qt::black, Qt::white, Qt::blue, Qt::red};
    setButtonLook(headLightButton, headlightColours[s.headlightLevel], s.headlightLevel != 0);
    setButtonLook(laserButton, s.laserOn ? Qt::red : Qt::black, s.laserOn);
    setButtonLook(chargingButton, s.remoteChargingOn ? Qt::red : Qt::black, s.remoteChargingOn);
}
