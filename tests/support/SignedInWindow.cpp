#include "SignedInWindow.h"

#include <QTest>

SignedInWindow::SignedInWindow()
{
    f.selectRobot();
    sessionOpenOnWebRtc(link(), QStringLiteral("M3"), {}, 80);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.forgetSetup(); // the A/V reminder, the companion's start, the acceleration
}

QStringList SignedInWindow::take()
{
    QStringList sent = f.webRtc->written;
    f.webRtc->written.clear();
    return sent;
}

QStringList SignedInWindow::boxesShown() const
{
    QStringList shown;
    for (const BoxRequest &box : f.fake.boxes.shown)
        shown << box.caption + u'|' + box.text;
    return shown;
}
