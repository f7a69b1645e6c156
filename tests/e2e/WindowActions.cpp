#include "WindowActions.h"

#include <QPointF>
#include <QTest>

using namespace WindowPlaces;

namespace {

void clickAt(const Desktop &desktop, const QString &window, QPoint place, double scale)
{
    const QPoint scaled = (QPointF(place) * scale).toPoint();
    desktop.click(window, scaled.x(), scaled.y());
}

void pointerAt(const Desktop &desktop, const QString &window, QPoint place, double scale)
{
    const QPoint scaled = (QPointF(place) * scale).toPoint();
    desktop.pointerTo(window, scaled.x(), scaled.y());
}

} // namespace

bool signIn(const Desktop &desktop, const QString &window, const QString &user, const QString &password, double scale)
{
    clickAt(desktop, window, userNameField, scale); // the placeholder goes
    desktop.type(user);
    clickAt(desktop, window, passwordField, scale);
    desktop.type(password);
    desktop.key(QStringLiteral("Return"));
    const QString reminder = desktop.findWindow(QStringLiteral("Confirm"));
    if (reminder.isEmpty())
        return false;
    desktop.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), reminder});
    desktop.key(QStringLiteral("Return"));
    return true;
}

void dragOnPad(const Desktop &desktop, const QString &window, QPoint offset, double scale)
{
    pointerAt(desktop, window, padCentre + QPoint(-40, 30), scale);
    desktop.button(true);
    QTest::qWait(100); // the controller brings the pointer to the pad's centre
    pointerAt(desktop, window, padCentre + offset, scale);
}
