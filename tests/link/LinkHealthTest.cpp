#include "FormFixture.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

class LinkHealthTest : public QObject {
    Q_OBJECT
private slots:
    void pingEveryFiveSeconds_data()
    {
        QTest::addColumn<int>("sinceLastPing");
        QTest::addColumn<bool>("pinged");
        QTest::newRow("4.9 s") << 4900 << false;
        QTest::newRow("5.0 s") << 5000 << true;
        QTest::newRow("5.2 s") << 5200 << true;
        QTest::newRow("61 s: seconds field 1") << 61000 << false;
        QTest::newRow("65 s") << 65000 << true;
    }
    void pingEveryFiveSeconds()
    {
        FormFixture f;
        loginUnderWayOnWebRtc(f.parts->link);
        f.forgetSetup();
        LinkFixtureAccess::pingLeftAt(f.parts->link, 1393675195045);
        QFETCH(int, sinceLastPing);
        f.fake.clock.now = f.parts->link.state().lastPingTime + sinceLastPing;
        f.parts->link.Timer1Timer();
        QFETCH(bool, pinged);
        if (!pinged) {
            QVERIFY(f.webRtc->written.isEmpty());
            return;
        }
        const QString stamp = QString::number(f.fake.clock.now);
        QCOMPARE(f.webRtc->written, QStringList{"PING:" + stamp});
        QCOMPARE(f.parts->link.state().lastPingStamp, stamp);
        QCOMPARE(f.parts->link.state().lastPingTime, f.fake.clock.now);
        QCOMPARE(f.parts->link.state().FStartTime, f.fake.clock.now);
    }

    void echoes_data()
    {
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("label");
        QTest::newRow("latest ping") << "PING:1393675200045" << "0.153 s";
        QTest::newRow("older ping") << "PING:1393675195045" << "00.000s";
        QTest::newRow("bare") << "PING" << "00.153s";
        QTest::newRow("no colon") << "PINGPONG" << "00.153s";
    }
    void echoes()
    {
        FormFixture f;
        LinkFixtureAccess::pingLeftAt(f.parts->link, 1393675200045);
        f.fake.clock.now = 1393675200198;
        QFETCH(QString, echo);
        f.parts->link.processIncomingData(echo);
        QTEST(control<QLabel>(f.form, "connectionDelayLabel")->text(), "label");
    }

    void anEchoBeforeAnyPingIsNotANumber()
    {
        FormFixture f;
        f.fake.clock.now = 1393675200198;
        QVERIFY_THROWS_EXCEPTION(LinkError, f.parts->link.processIncomingData(QStringLiteral("PING:")));
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->text(), QStringLiteral("00.000s"));
    }

    void bareEchoShowsSecondsWithinTheMinute()
    {
        FormFixture f;
        LinkFixtureAccess::pingLeftAt(f.parts->link, 1000);
        f.fake.clock.now = 2200;
        f.parts->link.processIncomingData(QStringLiteral("PING"));
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->text(), QStringLiteral("01.200s"));
    }

    void aFailedPingEndsTheTick()
    {
        FormFixture f;
        loginUnderWayOnWebRtc(f.parts->link);
        f.forgetSetup();
        f.webRtc->failing = true;
        f.fake.clock.now = 10000;
        f.parts->link.setWheelDemands(99, 99);
        QVERIFY_THROWS_EXCEPTION(LinkError, f.parts->link.Timer1Timer());
        f.webRtc->failing = false;
        QVERIFY(f.webRtc->written.isEmpty()); // no drive command in that tick
        f.parts->link.Timer1Timer(); // the next tick pings again, then drives
        QCOMPARE(f.webRtc->written, (QStringList{"PING:10000", "L199R199"}));
    }

    void unansweredPingsShowTheSilenceInRed()
    {
        FormFixture f;
        loginUnderWayOnWebRtc(f.parts->link);
        f.forgetSetup();
        f.fake.clock.now = 1393675200045;
        LinkFixtureAccess::pingLeftAt(f.parts->link, f.fake.clock.now - 5000);
        f.parts->link.Timer1Timer(); // first ping
        const QString normal = control<QLabel>(f.form, "connectionDelayLabel")->text();
        f.fake.clock.now += 2000;
        f.parts->link.Timer1Timer(); // its echo is still on the way
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->text(), normal);

        f.fake.clock.now += 3000;
        f.parts->link.Timer1Timer(); // the next ping, the first one unanswered
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->text(), QStringLiteral("5 s"));
        const QColor red = control<QLabel>(f.form, "connectionDelayLabel")->palette().color(QPalette::WindowText);
        QCOMPARE(red, QColor(Qt::red));
        f.fake.clock.now += 2250;
        f.parts->link.Timer1Timer();
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->text(), QStringLiteral("7 s"));
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->toolTip(),
                 QStringLiteral("No answer from the robot for 7 s"));

        f.parts->link.processIncomingData(QStringLiteral("PING:") + f.parts->link.state().lastPingStamp);
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->text(), QStringLiteral("2.25 s"));
        QVERIFY(control<QLabel>(f.form, "connectionDelayLabel")->palette().color(QPalette::WindowText) != red);
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->toolTip(),
                 QStringLiteral("Roundtrip Connection Delay"));
    }

    void theNextSessionStartsWithoutTheLastOnesSilence()
    {
        FormFixture f;
        f.selectRobot();
        loginUnderWayOnWebRtc(f.parts->link);
        f.forgetSetup();
        f.form->showSignInView();
        f.form->enableDriveView();
        f.fake.clock.now = 1393675200045;
        LinkFixtureAccess::pingLeftAt(f.parts->link, f.fake.clock.now - 5000);
        f.parts->link.Timer1Timer();
        f.fake.clock.now += 8000;
        f.parts->link.Timer1Timer(); // the first ping still unanswered
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->text(), QStringLiteral("8 s"));
        f.parts->link.commandTimeOutTimerTimer();

        loginUnderWayOnWebRtc(f.parts->link); // the next session
        f.form->enableDriveView();
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->text(), QStringLiteral("00.000s"));
        QVERIFY(control<QLabel>(f.form, "connectionDelayLabel")->palette().color(QPalette::WindowText) !=
                QColor(Qt::red));
        QCOMPARE(control<QLabel>(f.form, "connectionDelayLabel")->toolTip(),
                 QStringLiteral("Roundtrip Connection Delay"));
    }

    void silenceEndsTheSession()
    {
        FormFixture f;
        f.selectRobot();
        loginUnderWayOnDirectSocket(f.parts->link);
        robotAcceptsLogin(f.parts->link); // the session's time-out runs
        f.forgetSetup();
        f.parts->link.commandTimeOutTimerTimer();
        QVERIFY(!f.parts->link.commandTimeOut().isActive());
        QVERIFY(f.socket->written.last().endsWith(":Z"));
        QVERIFY(!f.form->inDriveView());
        QCOMPARE(control<QLabel>(f.form, "statusBarLabel")->text(), QStringLiteral("Connection to the robot lost"));
        QVERIFY(!f.parts->link.statusLine().statusBarTimer->isActive()); // it stays until the next status
    }

    void timersAsTheyAreWired()
    {
        FormFixture f;
        QCOMPARE(f.parts->link.linkTick().interval(), 250);
        QCOMPARE(f.parts->link.commandTimeOut().interval(), 15000);
        LinkFixtureAccess::shortenCommandTimeOut(f.parts->link, 30);
        f.selectRobot();
        f.parts->link.callAnswered(); // a session starts the time-out
        QTRY_VERIFY_WITH_TIMEOUT(!f.form->inDriveView(), 2000); // the real timer ends it too
    }
};

QTEST_MAIN(LinkHealthTest)
#include "LinkHealthTest.moc"
