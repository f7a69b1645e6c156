// Whole sessions of the built controller on a virtual desktop, worked as a
// person would: typing into the window, dragging on the drive pad, keys.
#include "ControllerHome.h"
#include "FakeWebServer.h"
#include "LocalPorts.h"
#include "RecordingRobot.h"
#include "SimulatorProcess.h"
#include "WindowActions.h"

#include <QImage>
#include <QMap>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace WindowPlaces;

namespace {

// Places in the settings dialog, in its own pixels.
const QPoint newUserName(171, 56);
const QPoint newUserPassword(171, 86);
const QPoint addUserButton(189, 154);
const QPoint okButton(287, 362);

// Places in the drive view, in its own pixels at 96 dpi.
const QRect wirelessIndicator(574, 174, 31, 21); // in the drive view's status bar
// in the "Wifi Selector"
const QPoint secondNetwork(35, 125);
const QPoint wifiOkButton(332, 107);

// Whether the drive view shows its wireless indicator: its place on a
// screenshot holds more than the status bar's one colour.
bool wirelessIndicatorShown(const Desktop &desktop, const QString &window, const QString &name)
{
    const QString path = artefact(name);
    if (!desktop.screenshot(path, window))
        return false;
    const QImage shot(path);
    QSet<QRgb> colours;
    for (int y = wirelessIndicator.top(); y <= wirelessIndicator.bottom(); ++y)
        for (int x = wirelessIndicator.left(); x <= wirelessIndicator.right(); ++x)
            colours.insert(shot.pixel(x, y));
    return colours.size() > 1;
}

// The wheel commands the simulator received, in order, from position from of
// its log on.
QStringList wheelCommands(const QString &log, qsizetype from)
{
    static const QRegularExpression received(QStringLiteral("#\\d+ < (L\\S*)"));
    QStringList commands;
    for (QRegularExpressionMatchIterator it = received.globalMatch(log, from); it.hasNext();)
        commands << it.next().captured(1);
    return commands;
}

// The controller signed in as "operator" to the simulator, which answers as
// the name server too, on a desktop of their own.
struct SimulatorSession {
    explicit SimulatorSession(int dpi = 96) : desktop(dpi), scale(dpi / 96.0) {}

    Desktop desktop;
    double scale; // the whole window is this much larger than at 96 dpi
    SimulatorProcess sim;
    ControllerHome home{desktop, "#LastSelected:1\r\nSocket,Simulator,simbot,Other,,,45:45:45:45:45:45\r\n"};
    QProcess controller;
    QString window;  // the sign-in view
    QString driving; // the drive view, once signed in

    void signIn()
    {
        QVERIFY(desktop.isUp());
        const quint16 namePort = freeLocalPort();
        QVERIFY2(sim.start({QStringLiteral("--name-server"), QString::number(namePort)}), qPrintable(sim.log()));
        QProcessEnvironment env;
        env.insert(QStringLiteral("QUORVELBOT_SERVER"), QStringLiteral("http://127.0.0.1:%1").arg(namePort));
        home.start(controller, env);
        window = desktop.findWindow(QStringLiteral("QuorvelBot"));
        QVERIFY(!window.isEmpty());
        QVERIFY(::signIn(desktop, window, QStringLiteral("operator"), QStringLiteral("vindra"), scale));
        driving = desktop.findWindow(QStringLiteral("QuorvelBot Vindra"), 10000);
        QVERIFY2(!driving.isEmpty(), qPrintable(sim.log()));
    }

    // Signs in and holds the pad straight ahead until the simulator has a
    // forward wheel command; beforeDrag is where its log stood before the drag.
    qsizetype beforeDrag = 0;
    void signInAndHoldThePadAhead()
    {
        signIn();
        if (QTest::currentTestFailed())
            return;
        beforeDrag = sim.log().size();
        dragOnPad(desktop, driving, QPoint(0, -60), scale);
        static const QRegularExpression forward(QStringLiteral("^L1\\d\\dR1\\d\\d$"));
        QVERIFY2(QTest::qWaitFor([&] { return !wheelCommands(sim.log(), beforeDrag).filter(forward).isEmpty(); }, 3000),
                 qPrintable(sim.log()));
    }

    // Ends the session, signs in again as user with password (typed over
    // what the fields hold), then ends that session too and closes the window.
    void endAndSignInAgain(const QString &user, const QString &password)
    {
        qsizetype from = sim.log().size();
        desktop.click(driving, endButton.x(), endButton.y());
        QVERIFY2(sim.waitForLog(QStringLiteral(" < Z"), 5000, from), qPrintable(sim.log().mid(from)));
        QVERIFY(!desktop.findWindow(QStringLiteral("QuorvelBot")).isEmpty()); // the sign-in view is back
        QTest::qWait(300);
        from = sim.log().size();
        desktop.click(window, userNameField.x(), userNameField.y());
        desktop.key(QStringLiteral("ctrl+a"));
        desktop.type(user);
        desktop.click(window, passwordField.x(), passwordField.y());
        desktop.key(QStringLiteral("ctrl+a"));
        desktop.type(password);
        desktop.key(QStringLiteral("Return"));
        QVERIFY2(sim.waitForLog(QStringLiteral("signed in as ") + user, 10000, from), qPrintable(sim.log().mid(from)));
        const QString drivingAgain = desktop.findWindow(QStringLiteral("QuorvelBot Vindra"), 10000);
        QVERIFY(!drivingAgain.isEmpty());
        from = sim.log().size();
        desktop.click(drivingAgain, endButton.x(), endButton.y());
        QVERIFY2(sim.waitForLog(QStringLiteral(" < Z"), 5000, from), qPrintable(sim.log().mid(from)));
        QVERIFY(desktop.closeWindow(window));
        QVERIFY(controller.waitForFinished(10000));
    }
};

// How alike two screenshots are once the larger is shrunk to the smaller's
// size: ImageMagick's normalised cross-correlation, 1 for the same picture.
// Both are softened by a pixel first, as text is drawn a little differently
// at each density.
double likeness(const QString &shot, const QString &larger)
{
    const QSize size = QImage(shot).size();
    const QString softened = shot.chopped(4) + QStringLiteral("-softened.png");
    const QString shrunk = larger.chopped(4) + QStringLiteral("-shrunk.png");
    const auto convert = [](const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral("convert"), arguments);
        return process.waitForFinished(20000) && process.exitCode() == 0;
    };
    const QString blur = QStringLiteral("0x1");
    if (!convert({shot, QStringLiteral("-blur"), blur, softened}) ||
        !convert({larger, QStringLiteral("-resize"), QStringLiteral("%1x%2!").arg(size.width()).arg(size.height()),
                  QStringLiteral("-blur"), blur, shrunk}))
        return 0;
    QProcess compare;
    compare.start(QStringLiteral("compare"),
                  {QStringLiteral("-metric"), QStringLiteral("NCC"), softened, shrunk, QStringLiteral("null:")});
    compare.waitForFinished(20000);
    return QString::fromLatin1(compare.readAllStandardError()).trimmed().toDouble();
}

// Where the pointer is, in the window's own pixels.
QPoint pointerIn(const Desktop &desktop, const QString &window)
{
    QPoint at;
    for (const QString &line :
         desktop.xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")}).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("X=")))
            at.setX(line.mid(2).toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            at.setY(line.mid(2).toInt());
    }
    return at - desktop.windowGeometry(window).topLeft();
}

} // namespace

class SessionE2ETest : public QObject {
    Q_OBJECT
private slots:
    // At every screen density the window is its 96-dpi design, larger: the
    // views and the dialogs look alike shrunk back, the pointer comes
    // back to the same spot of the pad, and the same hand movement on the pad,
    // scaled, drives the robot the same.
    void theWholeWindowScalesWithTheScreen()
    {
        static const QRegularExpression moving(QStringLiteral("^L1\\d\\dR1\\d\\d$"));
        QMap<QString, QString> shotsAt96;
        QMap<QString, QSize> sizesAt96;
        QString drivenAt96;
        for (const int dpi : {96, 120, 144, 192}) {
            SimulatorSession session(dpi);
            const double scale = session.scale;
            const Desktop &desktop = session.desktop;
            // a window's shot, its size and likeness checked against the one at 96 dpi
            const auto check = [&](const QString &name, const QString &window) {
                const QString shot = artefact(QStringLiteral("e2e-%1-%2dpi")
                                                  .arg(name.toLower().replace(QLatin1Char(' '), QLatin1Char('-')))
                                                  .arg(dpi));
                QVERIFY(desktop.screenshot(shot, window));
                const QSize size = QImage(shot).size();
                if (dpi == 96) {
                    shotsAt96[name] = shot;
                    sizesAt96[name] = size;
                    return;
                }
                const QSize expected = (QSizeF(sizesAt96[name]) * scale).toSize();
                QVERIFY2(qAbs(size.width() - expected.width()) <= 2 && qAbs(size.height() - expected.height()) <= 2,
                         qPrintable(QStringLiteral("%1 at %2 dpi: %3 x %4")
                                        .arg(name)
                                        .arg(dpi)
                                        .arg(size.width())
                                        .arg(size.height())));
                const double alike = likeness(shotsAt96[name], shot);
                QVERIFY2(alike > 0.95, qPrintable(QStringLiteral("%1 at %2 dpi: %3").arg(name).arg(dpi).arg(alike)));
            };

            session.signIn();
            if (QTest::currentTestFailed())
                return;
            QTest::qWait(300);
            check(QStringLiteral("drive-view"), session.driving);
            if (QTest::currentTestFailed())
                return;

            const qsizetype before = session.sim.log().size();
            dragOnPad(desktop, session.driving, QPoint(54, -40), scale); // forward right
            QVERIFY2(QTest::qWaitFor([&] { return !wheelCommands(session.sim.log(), before).filter(moving).isEmpty(); },
                                     3000),
                     qPrintable(session.sim.log().mid(before)));
            const QString driven = wheelCommands(session.sim.log(), before).filter(moving).first();
            if (dpi == 96)
                drivenAt96 = driven;
            QCOMPARE(driven, drivenAt96);
            desktop.button(false);
            const QPoint anchor = (QPointF(WindowPlaces::padCentre) * scale).toPoint();
            QTRY_VERIFY_WITH_TIMEOUT((pointerIn(desktop, session.driving) - anchor).manhattanLength() <= 2, 3000);

            // a dialog, opened from the place given or the drive view's "Options" menu
            const auto dialog = [&](const QString &title, const QString &from, QPoint place, int menuEntry) {
                const QPoint at = (QPointF(place) * scale).toPoint();
                // off the place first: a move to where the pointer already is never ends
                desktop.xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
                desktop.click(from, at.x(), at.y());
                QTest::qWait(300);
                for (int entry = 0; entry < menuEntry; ++entry)
                    desktop.key(QStringLiteral("Down"));
                if (menuEntry)
                    desktop.key(QStringLiteral("Return"));
                const QString shown = desktop.findWindow(title, 10000);
                QVERIFY2(!shown.isEmpty(), qPrintable(title));
                QTest::qWait(500); // the About page grows with the robot's facts
                check(title, shown);
                if (QTest::currentTestFailed())
                    return;
                desktop.key(QStringLiteral("Escape"));
                QTRY_VERIFY_WITH_TIMEOUT(desktop.findWindow(title, 0).isEmpty(), 5000);
            };
            dialog(QStringLiteral("Settings"), session.driving, WindowPlaces::driveOptionsButton, 1);
            if (QTest::currentTestFailed())
                return;
            dialog(QStringLiteral("Help"), session.driving, WindowPlaces::driveOptionsButton, 4);
            if (QTest::currentTestFailed())
                return;

            const qsizetype beforeEnd = session.sim.log().size();
            desktop.click(session.driving, qRound(WindowPlaces::endButton.x() * scale),
                          qRound(WindowPlaces::endButton.y() * scale));
            QVERIFY(session.sim.waitForLog(QStringLiteral(" < Z"), 5000, beforeEnd));
            QVERIFY(!desktop.findWindow(QStringLiteral("QuorvelBot")).isEmpty());
            QTest::qWait(300);
            check(QStringLiteral("sign-in-view"), session.window);
            if (QTest::currentTestFailed())
                return;
            dialog(QStringLiteral("QuorvelBot Vindra Setup"), session.window, QPoint(63, 248), 0); // "Add"
            if (QTest::currentTestFailed())
                return;
            QVERIFY(desktop.closeWindow(session.window));
            QVERIFY(session.controller.waitForFinished(10000));
        }
    }

    void drivingARecordingRobot()
    {
        Desktop desktop;
        QVERIFY(desktop.isUp());
        FakeWebServer nameServer;
        nameServer.answer = [](const HttpRequest &) { return std::optional<HttpAnswer>(HttpAnswer{200, "3.7", {}}); };
        QVERIFY(nameServer.listen());
        RecordingRobot robot;
        QVERIFY(robot.isListening());

        ControllerHome home(desktop, "#LastSelected:1\r\nSocket,Lab bench,127.0.0.1,Other,,,45:45:45:45:45:45\r\n");
        QProcessEnvironment env;
        env.insert(QStringLiteral("QUORVELBOT_SERVER"), QString::fromLatin1(nameServer.address()));
        QProcess controller;
        home.start(controller, env);
        const QString window = desktop.findWindow(QStringLiteral("QuorvelBot"));
        QVERIFY(!window.isEmpty());

        QVERIFY(signIn(desktop, window, QStringLiteral("pilot"), QStringLiteral("secret")));
        QVERIFY(robot.waitForCommand(QStringLiteral("Upilot:secret:3.2:0:500"), 10000));

        robot.send(QStringLiteral("AUTH:1:100:x:M3:7C:1"));
        QVERIFY(robot.waitForCommand(QStringLiteral("XE100000")));
        const QString driving = desktop.findWindow(QStringLiteral("QuorvelBot Vindra"));
        QVERIFY(!driving.isEmpty());
        QCOMPARE(desktop.windowSize(driving), QSize(620, 230));

        dragOnPad(desktop, driving, QPoint(55, -40)); // forward right
        QVERIFY(robot.waitForCommand(QStringLiteral("L163R137")));
        QVERIFY(desktop.screenshot(artefact(QStringLiteral("e2e-driving")), driving));
        desktop.button(false);
        QVERIFY(QTest::qWaitFor([&] { return robot.commands().count(QStringLiteral("L000R000")) >= 6; }, 5000));

        desktop.key(QStringLiteral("d")); // camera right
        desktop.key(QStringLiteral("w")); // camera up
        QVERIFY(robot.waitForCommand(QStringLiteral("MKP08800")));
        QVERIFY(robot.waitForCommand(QStringLiteral("MKT08900")));
        // a held key acts once, however the X server repeats it
        const auto pans = [&] { return robot.commands().filter(QRegularExpression(QStringLiteral("^MKP"))).size(); };
        const qsizetype pansBefore = pans();
        desktop.xdotool({QStringLiteral("keydown"), QStringLiteral("a")});
        QTest::qWait(2000);
        desktop.xdotool({QStringLiteral("keyup"), QStringLiteral("a")});
        QVERIFY(robot.waitForCommand(QStringLiteral("MKP09000")));
        QTest::qWait(300);
        QCOMPARE(pans(), pansBefore + 1);

        desktop.click(driving, endButton.x(), endButton.y());
        QVERIFY(robot.waitForCommand(QStringLiteral("Z")));
        QVERIFY(!desktop.findWindow(QStringLiteral("QuorvelBot")).isEmpty());
        QVERIFY(desktop.closeWindow(window));
        QVERIFY(controller.waitForFinished(10000));
        QCOMPARE(controller.exitCode(), 0);
    }

    void aSessionWithTheSimulator()
    {
        SimulatorSession session;
        session.signIn();
        if (QTest::currentTestFailed())
            return;
        const Desktop &desktop = session.desktop;
        SimulatorProcess &sim = session.sim;
        QProcess &controller = session.controller;
        const QString &window = session.window;
        const QString &driving = session.driving;


        sim.command(QStringLiteral("pose"));
        QVERIFY(sim.waitForLog(QStringLiteral("pose 1.500 1.500 0.0")));
        dragOnPad(desktop, driving, QPoint(0, -60)); // straight ahead
        QTest::qWait(1500);
        desktop.button(false);
        const qsizetype afterDrive = sim.log().size();
        sim.command(QStringLiteral("pose"));
        QVERIFY(sim.waitForLog(QStringLiteral("pose "), 5000, afterDrive));
        const QRegularExpressionMatch pose =
            QRegularExpression(QStringLiteral("pose ([0-9.]+) ([0-9.]+)")).match(sim.log(), afterDrive);
        QVERIFY2(pose.hasMatch() && (pose.captured(1) != QLatin1String("1.500") || pose.captured(2) != QLatin1String("1.500")),
                 qPrintable(sim.log()));

        // a ping leaves 5 s after sign-in; the robot echoes it
        QVERIFY2(sim.waitForLog(QStringLiteral("PING"), 8000, afterDrive), qPrintable(sim.log()));
        QTest::qWait(300);
        QVERIFY(desktop.screenshot(artefact(QStringLiteral("e2e-simulator-session")), driving));

        desktop.click(driving, endButton.x(), endButton.y());
        QVERIFY2(sim.waitForLog(QStringLiteral(" Z"), 5000, afterDrive), qPrintable(sim.log()));
        QVERIFY(!desktop.findWindow(QStringLiteral("QuorvelBot")).isEmpty());
        QVERIFY(desktop.closeWindow(window));
        QVERIFY(controller.waitForFinished(10000));
    }

    // An administrator adds a user in the settings dialog; the robot takes
    // the new list, and the new user signs in after the session's end.
    void aUserAddedInTheSettingsSignsIn()
    {
        SimulatorSession session;
        session.signIn();
        if (QTest::currentTestFailed())
            return;
        const Desktop &desktop = session.desktop;
        SimulatorProcess &sim = session.sim;
        const qsizetype before = sim.log().size();

        desktop.click(session.driving, driveOptionsButton.x(), driveOptionsButton.y());
        QTest::qWait(300);
        desktop.key(QStringLiteral("Down")); // "Settings"
        desktop.key(QStringLiteral("Return"));
        const QString settings = desktop.findWindow(QStringLiteral("Settings"), 10000);
        QVERIFY2(!settings.isEmpty(), qPrintable(sim.log()));
        desktop.click(settings, newUserName.x(), newUserName.y());
        desktop.type(QStringLiteral("carol"));
        desktop.click(settings, newUserPassword.x(), newUserPassword.y());
        desktop.type(QStringLiteral("pass1"));
        desktop.click(settings, addUserButton.x(), addUserButton.y());
        QTest::qWait(300);
        QVERIFY(desktop.screenshot(artefact(QStringLiteral("e2e-settings-user-added")), settings));
        desktop.click(settings, okButton.x(), okButton.y());
        QVERIFY2(sim.waitForLog(QStringLiteral(" > ACKUSER"), 5000, before), qPrintable(sim.log().mid(before)));

        session.endAndSignInAgain(QStringLiteral("carol"), QStringLiteral("pass1"));
    }

    // The robot's list of networks opens the selector; the switch to another
    // one is confirmed and the wireless indicator comes back. Then the
    // password changes, and the next sign-in takes the new one.
    void aNetworkSwitchAndANewPassword()
    {
        SimulatorSession session;
        session.signIn();
        if (QTest::currentTestFailed())
            return;

        // the robot reports its wireless link every 2 s
        QVERIFY(QTest::qWaitFor(
            [&] {
                return wirelessIndicatorShown(session.desktop, session.driving,
                                              QStringLiteral("e2e-wifi-indicator-before"));
            },
            5000));

        const qsizetype beforeScan = session.sim.log().size();
        session.sim.command(QStringLiteral("scan"));
        const QString selector = session.desktop.findWindow(QStringLiteral("Wifi Selector"));
        QVERIFY2(!selector.isEmpty(), qPrintable(session.sim.log()));
        QVERIFY(session.desktop.screenshot(artefact(QStringLiteral("e2e-wifi-selector")), selector));
        session.desktop.click(selector, secondNetwork.x(), secondNetwork.y()); // "Office WLAN"
        session.desktop.click(selector, wifiOkButton.x(), wifiOkButton.y());
        const QString question = session.desktop.findWindow(QStringLiteral("Wifi Notification"));
        QVERIFY(!question.isEmpty());
        session.desktop.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question});
        session.desktop.key(QStringLiteral("Return")); // Yes
        // the quality is the last network's, whichever is chosen
        QVERIFY2(session.sim.waitForLog(QStringLiteral(" < Y,Office WLAN,28"), 5000, beforeScan),
                 qPrintable(session.sim.log()));
        QVERIFY2(session.sim.waitForLog(QStringLiteral(" > ACKWIFI"), 5000, beforeScan), qPrintable(session.sim.log()));
        QVERIFY(session.desktop.findWindow(QStringLiteral("Wifi Selector"), 500).isEmpty());
        QVERIFY(QTest::qWaitFor(
            [&] {
                return wirelessIndicatorShown(session.desktop, session.driving,
                                              QStringLiteral("e2e-wifi-indicator-after"));
            },
            5000));

        const qsizetype beforeChange = session.sim.log().size();
        session.desktop.click(session.driving, driveOptionsButton.x(), driveOptionsButton.y());
        QTest::qWait(300);
        session.desktop.key(QStringLiteral("Down")); // "Settings"
        session.desktop.key(QStringLiteral("Down")); // "Change Password"
        session.desktop.key(QStringLiteral("Return"));
        const QString change = session.desktop.findWindow(QStringLiteral("Change Password"));
        QVERIFY(!change.isEmpty());
        session.desktop.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), change});
        session.desktop.type(QStringLiteral("vindra"));
        session.desktop.key(QStringLiteral("Tab"));
        session.desktop.type(QStringLiteral("lindmere"));
        session.desktop.key(QStringLiteral("Tab"));
        session.desktop.type(QStringLiteral("lindmere"));
        QVERIFY(session.desktop.screenshot(artefact(QStringLiteral("e2e-change-password")), change));
        session.desktop.key(QStringLiteral("Return"));
        QVERIFY2(session.sim.waitForLog(QStringLiteral(" < P:operator:***:***"), 5000, beforeChange),
                 qPrintable(session.sim.log()));
        QVERIFY2(session.sim.waitForLog(QStringLiteral(" > PASS1"), 5000, beforeChange), qPrintable(session.sim.log()));

        session.endAndSignInAgain(QStringLiteral("operator"), QStringLiteral("lindmere"));
    }

    // The robot moves only while the operator holds a control: a session the
    // robot ends under a held pad leaves no demand behind for the next one.
    void theRobotsGoodbyeUnderAHeldPad()
    {
        SimulatorSession session;
        session.signInAndHoldThePadAhead(); // straight ahead, and held
        if (QTest::currentTestFailed())
            return;
        const Desktop &desktop = session.desktop;
        SimulatorProcess &sim = session.sim;
        QProcess &controller = session.controller;
        const QString &window = session.window;
        const qsizetype beforeDrag = session.beforeDrag;

        sim.command(QStringLiteral("say-z"));
        QVERIFY2(sim.waitForLog(QStringLiteral(" > Z\n"), 3000, beforeDrag), qPrintable(sim.log()));
        const qsizetype goodbye = sim.log().indexOf(QStringLiteral(" > Z\n"), beforeDrag);
        QVERIFY(!desktop.findWindow(QStringLiteral("QuorvelBot")).isEmpty()); // the sign-in view is back
        QTest::qWait(500); // the button stays down for two drive ticks
        desktop.button(false);
        QVERIFY(desktop.screenshot(artefact(QStringLiteral("e2e-held-pad-sign-in-view")), window));

        // The credentials stay in their fields and the reminder came with the
        // first sign-in only: Enter signs in again. The pad is not touched.
        desktop.click(window, passwordField.x(), passwordField.y());
        desktop.key(QStringLiteral("Return"));
        QVERIFY2(sim.waitForLog(QStringLiteral("signed in as operator"), 10000, goodbye), qPrintable(sim.log()));
        const QString drivingAgain = desktop.findWindow(QStringLiteral("QuorvelBot Vindra"), 10000);
        QVERIFY2(!drivingAgain.isEmpty(), qPrintable(sim.log()));
        QTest::qWait(2000); // eight drive ticks
        QVERIFY(desktop.screenshot(artefact(QStringLiteral("e2e-held-pad-drive-view")), drivingAgain));

        QStringList moving = wheelCommands(sim.log(), goodbye);
        moving.removeAll(QStringLiteral("L000R000"));
        QVERIFY2(moving.isEmpty(), qPrintable(QStringLiteral("wheel commands after the robot's goodbye: ") +
                                              moving.join(QStringLiteral(", ")) + u'\n' + sim.log().mid(goodbye)));

        const qsizetype beforeEnd = sim.log().size();
        desktop.click(drivingAgain, endButton.x(), endButton.y());
        QVERIFY2(sim.waitForLog(QStringLiteral(" < Z"), 5000, beforeEnd), qPrintable(sim.log()));
        QVERIFY(desktop.closeWindow(window));
        QVERIFY(controller.waitForFinished(10000));
    }

    // However a session ends under a held pad, the stops reach the robot
    // while it still listens: before the goodbye "Z" (it ignores what comes
    // after) or before the connection goes. The end of the desktop session
    // (SIGTERM) ends the controller promptly and without a goodbye, but the
    // stops go first.
    void aSessionEndingUnderAHeldPadStopsTheRobotFirst_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("the robot's call failed") << "CALLFAILED";
        QTest::newRow("the window is closed") << "close";
        QTest::newRow("the desktop session ends") << "SIGTERM";
    }
    void aSessionEndingUnderAHeldPadStopsTheRobotFirst()
    {
        SimulatorSession session;
        session.signInAndHoldThePadAhead();
        if (QTest::currentTestFailed())
            return;
        SimulatorProcess &sim = session.sim;

        QFETCH(QString, end);
        if (end == "close")
            QVERIFY(session.desktop.closeWindow(session.driving));
        else if (end == "SIGTERM")
            session.controller.terminate();
        else
            sim.command(QStringLiteral("send CALLFAILED"));
        static const QRegularExpression deaf(QStringLiteral("#\\d+ (< Z|disconnected)\n"));
        QVERIFY2(QTest::qWaitFor([&] { return sim.log().indexOf(deaf, session.beforeDrag) >= 0; }, 5000),
                 qPrintable(sim.log().mid(session.beforeDrag)));
        const QStringList heard =
            wheelCommands(sim.log().left(sim.log().indexOf(deaf, session.beforeDrag)), session.beforeDrag);
        QVERIFY2(heard.last() == QLatin1String("L000R000"), qPrintable(sim.log().mid(session.beforeDrag)));

        session.desktop.button(false);
        if (end == "SIGTERM") {
            QTRY_COMPARE_WITH_TIMEOUT(session.controller.state(), QProcess::NotRunning, 2000);
            QCOMPARE(session.controller.exitCode(), 0);
            QVERIFY2(!sim.log().mid(session.beforeDrag).contains(QStringLiteral(" < Z\n")),
                     qPrintable(sim.log().mid(session.beforeDrag)));
            return;
        }
        if (end != "close")
            QVERIFY(session.desktop.closeWindow(session.window));
        QTRY_COMPARE_WITH_TIMEOUT(session.controller.state(), QProcess::NotRunning, 10000);
    }

    void aboutShowsTheSimulatorsConfiguration()
    {
        SimulatorSession session;
        session.signIn();
        if (QTest::currentTestFailed())
            return;
        const Desktop &desktop = session.desktop;

        // the drive view's "Options" menu, its fourth entry: "About"
        desktop.click(session.driving, driveOptionsButton.x(), driveOptionsButton.y());
        QTest::qWait(300);
        for (int entry = 0; entry < 4; ++entry)
            desktop.key(QStringLiteral("Down"));
        desktop.key(QStringLiteral("Return"));
        const QString about = desktop.findWindow(QStringLiteral("Help"));
        QVERIFY(!about.isEmpty());
        // the page grows to show the robot's configuration block
        QTRY_COMPARE(desktop.windowSize(about), QSize(407, 360));
        QVERIFY(desktop.screenshot(artefact(QStringLiteral("e2e-about-simulator")), about));

        const qsizetype beforeEnd = session.sim.log().size();
        desktop.click(session.driving, endButton.x(), endButton.y());
        QVERIFY2(session.sim.waitForLog(QStringLiteral(" < Z"), 5000, beforeEnd), qPrintable(session.sim.log()));
        QTRY_COMPARE(desktop.windowSize(about), QSize(407, 300)); // back to the page without a robot
        QVERIFY(desktop.screenshot(artefact(QStringLiteral("e2e-about-after-session")), about));
        QVERIFY(desktop.closeWindow(session.window));
        QVERIFY(session.controller.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(SessionE2ETest)
#include "SessionE2ETest.moc"
