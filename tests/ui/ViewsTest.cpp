#include "FormFixture.h"
#include "ui/Picture.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// A window laid out in its sign-in view, as start-up does.
void signInView(FormFixture &f)
{
    f.form->showSignInView();
    f.form->show();
}

void saveArtefact(QWidget *window, const QString &name)
{
    QDir().mkpath(QStringLiteral(ARTEFACT_DIR));
    window->grab().save(QStringLiteral(ARTEFACT_DIR "/%1.png").arg(name));
}

} // namespace

class ViewsTest : public QObject {
    Q_OBJECT
private slots:
    void sizes_data()
    {
        // in the form's own pixels: the toolkit scales them to the screen's density
        QTest::addColumn<QString>("model");
        QTest::addColumn<QSize>("driveView");
        QTest::addColumn<QSize>("signInView");
        QTest::newRow("normal") << "M3" << QSize(620, 230) << QSize(240, 430);
        QTest::newRow("table-top") << "T2" << QSize(390, 230) << QSize(240, 430);
        QTest::newRow("empty model") << "" << QSize(620, 230) << QSize(240, 430);
    }
    void sizes()
    {
        FormFixture f;
        QFETCH(QString, model);
        signInView(f);
        QTEST(f.form->frameGeometry().size(), "signInView");
        LinkFixtureAccess::robotKnownAs(f.parts->link, model);
        f.form->enableDriveView();
        QTEST(f.form->frameGeometry().size(), "driveView");
        f.form->disableDriveView();
        QTEST(f.form->frameGeometry().size(), "signInView");
    }

    void signInViewShowsTheList()
    {
        FormFixture f;
        signInView(f);
        QCOMPARE(f.form->windowTitle(), QStringLiteral("QuorvelBot"));
        for (QWidget *w : std::initializer_list<QWidget *>{
                 control<QListWidget>(f.form, "ListBox1"), control<QLineEdit>(f.form, "UserName"),
                 control<QLineEdit>(f.form, "PassWord"), control<QPushButton>(f.form, "SignIn"),
                 control<QPushButton>(f.form, "addBotName"), control<QPushButton>(f.form, "delBot"),
                 control<QPushButton>(f.form, "helpButton"), control<Picture>(f.form, "Image3"),
                 control<QCheckBox>(f.form, "CheckBox1")})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        for (QWidget *w : std::initializer_list<QWidget *>{
                 control<Picture>(f.form, "Image1"), control<Picture>(f.form, "Image4"),
                 control<QFrame>(f.form, "Panel3"), control<QPushButton>(f.form, "adminOptionButton"),
                 control<QFrame>(f.form, "Panel2"), control<QFrame>(f.form, "wifipanel"),
                 control<QLabel>(f.form, "connectionDelayLabel")})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(control<QFrame>(f.form, "Panel1")->y(), 375);
        QCOMPARE(control<QFrame>(f.form, "Panel1")->width(), 430);
        QVERIFY(!f.form->drivePanel().keysPreviewed());
        // the password is masked with asterisks, what was typed kept as it is
        control<QLineEdit>(f.form, "PassWord")->setText(QStringLiteral("vindra"));
        QCOMPARE(control<QLineEdit>(f.form, "PassWord")->displayText(), QStringLiteral("******"));
        QCOMPARE(control<QLineEdit>(f.form, "PassWord")->text(), QStringLiteral("vindra"));
        control<QLineEdit>(f.form, "PassWord")->setText(QStringLiteral("********"));
        saveArtefact(f.form.get(), QStringLiteral("sign-in-view"));
    }

    void driveView_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("padShown");
        QTest::addColumn<int>("disconnectLeft");
        QTest::addColumn<int>("cameraLeft");
        QTest::addColumn<int>("laserLeft");
        QTest::newRow("normal") << "M3" << "QuorvelBot Vindra" << true << 533 << 235 << 388;
        QTest::newRow("table-top") << "T2" << "QuorvelBot Lindmere Vindra" << false << 303 << 5 << 158;
    }
    void driveView()
    {
        FormFixture f;
        signInView(f);
        QFETCH(QString, model);
        loginUnderWayOnWebRtc(f.parts->link); // its watchdog runs
        f.forgetSetup();
        LinkFixtureAccess::robotKnownAs(f.parts->link, model, AccessoryFlags::Headlights);
        f.form->enableDriveView();

        QTEST(f.form->windowTitle(), "title");
        QTEST(control<Picture>(f.form, "Image1")->isVisible(), "padShown");
        QTEST(control<QPushButton>(f.form, "Disconnect")->x(), "disconnectLeft");
        QTEST(control<QFrame>(f.form, "Panel3")->x(), "cameraLeft");
        QTEST(control<QToolButton>(f.form, "laserButton")->x(), "laserLeft");
        QCOMPARE(control<QToolButton>(f.form, "chargingButton")->isVisible(), model == QLatin1String("M3"));
        QVERIFY(control<QToolButton>(f.form, "headLightButton")->isVisible());
        for (QWidget *w : std::initializer_list<QWidget *>{
                 control<QListWidget>(f.form, "ListBox1"), control<QPushButton>(f.form, "SignIn"),
                 control<QLineEdit>(f.form, "UserName"), control<Picture>(f.form, "Image3"),
                 control<QPushButton>(f.form, "helpButton")})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        for (QWidget *w : std::initializer_list<QWidget *>{
                 control<QFrame>(f.form, "Panel3"), control<QPushButton>(f.form, "adminOptionButton"),
                 control<QPushButton>(f.form, "Disconnect"), control<QLabel>(f.form, "connectionDelayLabel"),
                 control<QSlider>(f.form, "tiltBar"), control<Picture>(f.form, "Image2")})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(!control<QFrame>(f.form, "Panel2")->isVisible() && !control<QFrame>(f.form, "wifipanel")->isVisible());
        QCOMPARE(control<QLabel>(f.form, "statusBarLabel")->text(), QStringLiteral("Ready"));
        QCOMPARE(control<QFrame>(f.form, "Panel1")->y(), 172);
        QCOMPARE(control<Picture>(f.form, "Image4")->pos(), QPoint(105, 75));
        QVERIFY(f.parts->link.linkTick().isActive());
        QCOMPARE(f.parts->link.linkTick().interval(), 250);
        QVERIFY(!f.parts->link.signInWatchdog().isActive());
        QVERIFY(f.parts->link.state().sessionOpen && f.form->drivePanel().keysPreviewed());
        saveArtefact(f.form.get(), QStringLiteral("drive-view-") + model);

        // laid out once: a second switch changes nothing
        control<QPushButton>(f.form, "Disconnect")->move(1, 1);
        f.form->enableDriveView();
        QCOMPARE(control<QPushButton>(f.form, "Disconnect")->pos(), QPoint(1, 1));
    }

    // The camera panel hides what lies under it: in the table-top view the
    // sign-in area's version line.
    void theCameraPanelLooksTheSameInBothLayouts()
    {
        FormFixture f;
        signInView(f);
        QImage panels[2];
        for (const bool tableTop : {false, true}) {
            LinkFixtureAccess::robotKnownAs(f.parts->link, tableTop ? QStringLiteral("T2") : QStringLiteral("M3"));
            f.form->enableDriveView();
            panels[tableTop] = f.form->centralWidget()->grab(control<QFrame>(f.form, "Panel3")->geometry()).toImage();
            f.form->disableDriveView();
        }
        QVERIFY(!panels[0].isNull());
        QCOMPARE(panels[1], panels[0]);
    }

    void panFollowsTheLoginAnswer()
    {
        FormFixture f;
        signInView(f);
        f.form->enableDriveView();
        QVERIFY(!control<QSlider>(f.form, "panBar")->isEnabled() &&
                !control<QPushButton>(f.form, "PanLeft")->isEnabled());
        QVERIFY(!control<QToolButton>(f.form, "headLightButton")->isVisible());
        f.form->disableDriveView();
        f.selectRobot();
        sessionOpenOnWebRtc(f.parts->link); // the login answer opens the drive view
        f.form->enableDriveView();
        QVERIFY(control<QSlider>(f.form, "panBar")->isEnabled() &&
                control<QPushButton>(f.form, "PanRight")->isEnabled());
    }

    void leavingTheDriveViewSwitchesAccessoriesOff()
    {
        FormFixture f;
        signInView(f);
        f.form->enableDriveView();
        loginUnderWayOnWebRtc(f.parts->link); // the one path the view leaves set
        f.parts->link.processIncomingData(QStringLiteral("laserPresent:1"));
        f.parts->link.laserToggle();
        robotReportsBattery(f.parts->link, 80);
        f.parts->link.chargeToggle();
        f.parts->link.processIncomingData(QStringLiteral("boardSerialNumber:B1"));
        f.forgetSetup();
        control<QToolButton>(f.form, "laserButton")->setEnabled(true);
        f.form->disableDriveView();
        QCOMPARE(f.webRtc->written, (QStringList{"XL023456", "XQ023456"}));
        QVERIFY(!f.parts->link.state().laserOn && !f.parts->link.state().remoteChargingOn);
        QVERIFY(!control<QToolButton>(f.form, "laserButton")->isEnabled());
        QVERIFY(!control<QToolButton>(f.form, "laserButton")->font().bold());
        QCOMPARE(f.parts->link.state().batteryPercent, -1);
        QCOMPARE(f.parts->link.state().batteryState, -1);
        QCOMPARE(f.parts->link.state().boardSerialNumber, QString());
        QVERIFY(!f.parts->link.linkTick().isActive());
        QCOMPARE(control<QSlider>(f.form, "tiltBar")->value(), 45);

        f.webRtc->written.clear();
        f.form->disableDriveView(); // already in the sign-in view: nothing happens
        QVERIFY(f.webRtc->written.isEmpty());
    }

    void failedSwitchOffStillResetsTheButton()
    {
        FormFixture f;
        signInView(f);
        f.form->enableDriveView();
        loginUnderWayOnWebRtc(f.parts->link);
        f.parts->link.processIncomingData(QStringLiteral("laserPresent:1"));
        f.parts->link.laserToggle();
        f.webRtc->failing = true;
        QVERIFY_THROWS_EXCEPTION(LinkError, f.form->disableDriveView());
        QVERIFY(!f.parts->link.state().laserOn);
    }

    // Keys reach only controls the operator sees: in the drive view not
    // "Remember Me" below its edge, in the sign-in view not "End" right of it.
    void theFocusStaysInTheView()
    {
        FormFixture f;
        signInView(f);
        TForm2 *window = f.form.get();
        // the controls the focus visits, each checked to lie in the window
        const auto tabThrough = [window] {
            QWidgetList focused;
            for (int i = 0; i < 20; ++i) {
                QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
                QWidget *focus = window->focusWidget();
                const QRect place(focus->mapTo(window, QPoint(0, 0)), focus->size());
                if (focus->isVisible() && window->rect().contains(place))
                    focused << focus;
                else
                    focused << nullptr;
            }
            return focused;
        };
        control<QPushButton>(window, "SignIn")->setFocus();
        window->enableDriveView(); // the focused button goes with the sign-in area
        QCOMPARE(window->focusWidget(), window); // no button of the view: a blank presses nothing
        QSignalSpy ended(control<QPushButton>(window, "Disconnect"), &QPushButton::clicked);
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QCOMPARE(ended.count(), 0);
        QWidgetList focused = tabThrough();
        QVERIFY(!focused.contains(nullptr));
        QVERIFY(!focused.contains(control<QCheckBox>(window, "CheckBox1")));
        QVERIFY(focused.contains(control<QPushButton>(window, "adminOptionButton")));

        window->disableDriveView();
        QCOMPARE(window->focusWidget(), control<QListWidget>(window, "ListBox1"));
        focused = tabThrough();
        QVERIFY(!focused.contains(nullptr));
        QVERIFY(!focused.contains(control<QPushButton>(window, "Disconnect")));
        QVERIFY(focused.contains(control<QCheckBox>(window, "CheckBox1")));
    }

    // Every caption the operator sees fits its control, in both views.
    void captionsFit_data()
    {
        QTest::addColumn<bool>("driving");
        QTest::newRow("sign-in view") << false;
        QTest::newRow("drive view") << true;
    }
    void captionsFit()
    {
        QFETCH(bool, driving);
        FormFixture f;
        signInView(f);
        LinkFixtureAccess::robotKnownAs(f.parts->link, QString(), AccessoryFlags::Headlights);
        if (driving)
            f.form->enableDriveView();
        TForm2 *window = f.form.get();
        QStringList cut;
        for (QWidget *control : window->centralWidget()->findChildren<QWidget *>()) {
            const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
            if (!control->isVisible() || !window->rect().intersects(place))
                continue;
            QString text;
            int room = 0;
            if (auto *label = qobject_cast<QLabel *>(control); label && !label->wordWrap()) {
                text = label->text();
                room = label->contentsRect().width() - 2 * label->margin() - 2 * label->indent();
            } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
                text = check->text();
                room = check->width() - check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) -
                       check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
            } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
                text = button->text();
                room = button->width() - 4; // the button's frame
            }
            text.remove(QLatin1Char('&'));
            if (text.isEmpty() || text.contains(QLatin1Char('<')))
                continue;
            const int needed = control->fontMetrics().horizontalAdvance(text);
            if (needed > room)
                cut << QStringLiteral("%1 \"%2\" needs %3, has %4")
                           .arg(control->objectName(), text)
                           .arg(needed)
                           .arg(room);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void designTabOrder()
    {
        FormFixture f;
        const QList<QWidget *> order{
            control<QListWidget>(f.form, "ListBox1"), control<QPushButton>(f.form, "addBotName"),
            control<QPushButton>(f.form, "delBot"),   control<QLineEdit>(f.form, "UserName"),
            control<QLineEdit>(f.form, "PassWord"),   control<QPushButton>(f.form, "SignIn"),
            control<QCheckBox>(f.form, "CheckBox1"),  control<QPushButton>(f.form, "helpButton")};
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget *next = order[i]->nextInFocusChain();
            while (!order.contains(next)) // the list's own viewport and the like
                next = next->nextInFocusChain();
            QCOMPARE(next, order[i + 1]);
        }
    }
};

QTEST_MAIN(ViewsTest)
#include "ViewsTest.moc"
