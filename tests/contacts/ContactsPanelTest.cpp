#include "FileSizeLimit.h"
#include "FormFixture.h"
#include "RefusedOpens.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A window that has loaded a robot list from a fresh application folder.
struct Panel {
    QTemporaryDir dir;
    std::unique_ptr<FormFixture> f;

    explicit Panel(const QByteArray &contacts)
    {
        qputenv("QUORVELBOT_HOME", dir.path().toLocal8Bit());
        QDir::setCurrent(dir.path());
        QFile file(dir.filePath("quorvelbot.ini"));
        if (file.open(QIODevice::WriteOnly))
            file.write(contacts);
        file.close();
        f = std::make_unique<FormFixture>();
        f->form->signInPanel().loadQuorvelbot();
    }
    QByteArray file() const
    {
        QFile file(dir.filePath("quorvelbot.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    TForm2 &form() { return *f->form; }
    WindowParts &parts() { return *f->parts; }
};

const QByteArray threeRobots = "#LastSelected:1\r\n"
                               "QCloud,Lab bench,lab-robot,Other,ann,pw1,45:45:45:45:45:45\r\n"
                               "Auto,Hall,hallrobot,PolyCom,bob,pw2,45:45:45:45:45:45\r\n"
                               "QCloud,../outside,x,Other,,,45:45:45:45:45:45\r\n";

} // namespace

class ContactsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void savingWithRememberMeOff()
    {
        Panel p(threeRobots);
        QVERIFY(control<QCheckBox>(p.form(), "CheckBox1")->isChecked()); // the first robot remembered its credentials
        control<QCheckBox>(p.form(), "CheckBox1")->setChecked(false);
        control<QLineEdit>(p.form(), "UserName")->setText(QStringLiteral("carol"));
        p.parts().robots.contactList.entries[0].savedUserName = QStringLiteral("carol");
        p.parts().robots.contactList.entries[0].savedPassword = QStringLiteral("pw3");
        p.form().signInPanel().reloadBotFile(-1);
        QCOMPARE(p.file(), QByteArray("#LastSelected:1\r\n"
                                      "QCloud,Lab bench,lab-robot,Other,,,45:45:45:45:45:45\r\n"
                                      "Auto,Hall,hallrobot,PolyCom,bob,pw2,45:45:45:45:45:45\r\n"
                                      "QCloud,../outside,x,Other,,,45:45:45:45:45:45\r\n"));
        QCOMPARE(control<QLineEdit>(p.form(), "UserName")->text(),
                 QStringLiteral("carol")); // what was typed stays shown
        QCOMPARE(QFile::permissions(p.dir.filePath("quorvelbot.ini")),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    void cameraMemoriesAreStoredWithTheRobot()
    {
        Panel p(threeRobots);
        p.parts().robots.contactList.lastSelected = 2;
        p.form().cameraPanel().memoryButtonDown(1); // M1 held past its timer
        p.form().cameraPanel().mTimerTimer();
        p.form().cameraPanel().memories() = {{{10, 20}, {30, 40}, {50, 60}}};
        p.form().signInPanel().reloadBotFile(-1);
        QVERIFY(p.file().contains("Auto,Hall,hallrobot,PolyCom,bob,pw2,10:20:30:40:50:60\r\n"));
    }

    void deleting_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("folderLeft");
        QTest::addColumn<int>("messages"); // after the question
        QTest::newRow("cloud robot takes its folder") << 0 << false << 0;
        QTest::newRow("auto robot leaves it") << 1 << true << 0;
        QTest::newRow("a name outside Data removes nothing") << 2 << true << 1;
    }
    void deleting()
    {
        Panel p(threeRobots);
        QDir data(p.dir.filePath("Data"));
        QVERIFY(data.mkpath("Lab bench") && data.mkpath("Hall"));
        QVERIFY(QDir(p.dir.path()).mkpath("outside"));
        QFile(data.filePath("Lab bench/config.py")).open(QIODevice::WriteOnly);
        const QString folder[] = {data.filePath("Lab bench"), data.filePath("Hall"), p.dir.filePath("outside")};

        QFETCH(int, row);
        control<QListWidget>(p.form(), "ListBox1")->setCurrentRow(row);
        p.f->fake.boxes.answers = {BoxAnswer::Yes};
        p.form().signInPanel().delBotClick();
        QTEST(QDir(folder[row]).exists(), "folderLeft");
        QTEST(int(p.f->fake.boxes.shown.size()) - 1, "messages");
        QCOMPARE(p.parts().robots.contactList.count, 2);
        QCOMPARE(control<QListWidget>(p.form(), "ListBox1")->count(), 2);
        QCOMPARE(p.file().count("\r\n"), 3);
    }

    void deletingTheOnlyRobot()
    {
        Panel p("#LastSelected:1\r\nSocket,Lab bench,192.168.1.20,Other,,,45:45:45:45:45:45\r\n");
        p.f->fake.boxes.answers = {BoxAnswer::Yes};
        p.form().signInPanel().delBotClick();
        QCOMPARE(p.file(), QByteArray("#LastSelected:1\r\n"));
        QCOMPARE(control<QListWidget>(p.form(), "ListBox1")->count(), 0);
        p.form().signInPanel().delBotClick(); // nothing selected: nothing happens, nothing is asked
        QCOMPARE(p.file(), QByteArray("#LastSelected:1\r\n"));
        QCOMPARE(p.f->fake.boxes.shown.size(), 1);
    }

    // A robot goes only when the operator says Yes to the question, whose
    // default is No; a double-click on Delete asks twice and deletes once.
    void deletingAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("robotsLeft");
        QTest::newRow("Yes") << int(BoxAnswer::Yes) << 2;
        QTest::newRow("No") << int(BoxAnswer::No) << 3;
    }
    void deletingAsksFirst()
    {
        Panel p(threeRobots);
        control<QListWidget>(p.form(), "ListBox1")->setCurrentRow(1);
        QFETCH(int, answer);
        p.f->fake.boxes.answers = {BoxAnswer(answer)}; // and no Yes to the second question
        // a double-click's two clicks
        for (int click = 0; click < 2; ++click)
            QTest::mouseClick(control<QPushButton>(p.form(), "delBot"), Qt::LeftButton);
        const QList<BoxRequest> &asked = p.f->fake.boxes.shown;
        QCOMPARE(asked.size(), 2);
        for (const BoxRequest &question : asked) {
            QCOMPARE(question.buttons, BoxButtons::YesNo);
            QCOMPARE(question.defaultAnswer, std::optional<BoxAnswer>(BoxAnswer::No));
        }
        QCOMPARE(asked[0].text, QStringLiteral("Delete Hall from the list?"));
        QFETCH(int, robotsLeft);
        QCOMPARE(p.parts().robots.contactList.count, robotsLeft);
        QCOMPARE(p.file().count("\r\n"), robotsLeft + 1);
        QCOMPARE(p.parts().robots.contactList.entries[0].description, QStringLiteral("Lab bench"));
    }

    // A deletion the list file cannot take deletes nothing, the robot's
    // cloud configuration included.
    void deletingWhenTheListCannotBeWritten()
    {
        Panel p(threeRobots);
        QVERIFY(QDir(p.dir.path()).mkpath("Data/Lab bench"));
        control<QListWidget>(p.form(), "ListBox1")->setCurrentRow(0);
        p.f->fake.boxes.answers = {BoxAnswer::Yes};
        {
            const FileSizeLimit full(16);
            p.form().signInPanel().delBotClick();
        }
        QCOMPARE(p.f->fake.boxes.shown.size(), 2);
        QVERIFY(p.f->fake.boxes.shown[1].text.startsWith(QLatin1String("The robot list could not be saved.\r\n")));
        QCOMPARE(p.file(), threeRobots);
        QCOMPARE(p.parts().robots.contactList.count, 3);
        QCOMPARE(control<QListWidget>(p.form(), "ListBox1")->count(), 3);
        QVERIFY(QDir(p.dir.filePath("Data/Lab bench")).exists());
    }

    void entriesBeyondTheListsCapacityAreSaid()
    {
        QByteArray thirteen = "#LastSelected:1\r\nno comma\r\n";
        for (int i = 1; i <= 13; ++i)
            thirteen += "Socket,Room " + QByteArray::number(i) + ",10.0.0." + QByteArray::number(i) +
                        ",Other,,,45:45:45:45:45:45\r\n";
        Panel p(thirteen);
        QCOMPARE(control<QListWidget>(p.form(), "ListBox1")->count(), 11);
        QCOMPARE(p.f->fake.boxes.shown.size(), 2);
        QCOMPARE(p.f->fake.boxes.shown[0].text, QStringLiteral("Bad Entry in botlist file at line 2"));
        QCOMPARE(p.f->fake.boxes.shown[1].text,
                 QStringLiteral("Too many QuorvelBots in botlist file: the list holds 11. The entries from line 14 on "
                                "are not listed, and the next save of the list leaves them out of the file."));
    }

    void passwordChangeForgetsTheOldPassword()
    {
        Panel p(threeRobots);
        p.parts().link.processIncomingData(QStringLiteral("PASS1"));
        QVERIFY(p.file().contains("QCloud,Lab bench,lab-robot,Other,,,45:45:45:45:45:45\r\n"));
        QVERIFY(p.parts().robots.contactList.rememberMe); // back to the box's state
    }

    // Every save reads the list back; when that fails, the controller ends
    // as at a start without the list, and the operation that saved stops.
    void unreadableListAfterASaveEndsTheController_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("saving") << "save";
        QTest::newRow("deleting") << "delete";
        QTest::newRow("a password change") << "PASS1";
    }
    void unreadableListAfterASaveEndsTheController()
    {
        Panel p(threeRobots);
        QSignalSpy ends(&p.form(), &TForm2::mustEnd);
        QFETCH(QString, operation);
        p.f->fake.boxes.answers = {BoxAnswer::Yes}; // to the question a deletion asks
        {
            RefusedOpens refused(p.dir.filePath("quorvelbot.ini"));
            if (!refused.available())
                QSKIP("the system does not let this process refuse file opens");
            control<QListWidget>(p.form(), "ListBox1")->setCurrentRow(1);
            if (operation == u"save")
                QVERIFY_THROWS_EXCEPTION(LinkError, p.form().signInPanel().reloadBotFile(-1));
            else if (operation == u"delete")
                QVERIFY_THROWS_EXCEPTION(LinkError, p.form().signInPanel().delBotClick());
            else
                QVERIFY_THROWS_EXCEPTION(LinkError, p.parts().link.processIncomingData(operation));
        }
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.first().first().toInt(), 1);
        QCOMPARE(p.f->fake.boxes.shown.size(), operation == u"delete" ? 2 : 1);
        QCOMPARE(p.f->fake.boxes.shown.last().text,
                 QStringLiteral("quorvelbot.ini file not found\r\nCheck to see Settings.ini exists and try again"));
        QVERIFY(p.file().startsWith("#LastSelected:")); // the save itself was made
    }

    // Sign-in uses the selected robot, so typing in the list must not choose
    // another one by its first letters.
    void typingInTheListKeepsTheSelection_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("the first letter of another robot") << "h";
        QTest::newRow("in upper case") << "H";
        QTest::newRow("its first letters") << "Ha";
        QTest::newRow("the first character of a third") << ".";
    }
    void typingInTheListKeepsTheSelection()
    {
        Panel p(threeRobots);
        QListWidget *list = control<QListWidget>(p.form(), "ListBox1");
        list->setFocus();
        QCOMPARE(list->currentRow(), 0);
        QFETCH(QString, typed);
        QTest::keyClicks(list, typed);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(0)});
    }

    void placeholdersClearOnClick()
    {
        Panel p("#LastSelected:1\r\n");
        QTest::mouseClick(control<QLineEdit>(p.form(), "UserName"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(p.form(), "UserName")->text(), QString());
        control<QLineEdit>(p.form(), "PassWord")->setText(QStringLiteral("secret"));
        QTest::mouseClick(control<QLineEdit>(p.form(), "PassWord"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(p.form(), "PassWord")->text(), QStringLiteral("secret"));
        control<QLineEdit>(p.form(), "PassWord")->setText(QStringLiteral("********"));
        QTest::mouseClick(control<QLineEdit>(p.form(), "PassWord"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(p.form(), "PassWord")->text(), QString());
    }

    void enterSignsInLikeTheButton_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("robot list") << "ListBox1";
        QTest::newRow("user name") << "UserName";
        QTest::newRow("password") << "PassWord";
    }
    void enterSignsInLikeTheButton()
    {
        Panel p(threeRobots);
        QFETCH(QString, field);
        QWidget *target = p.form().findChild<QWidget *>(field);
        QSignalSpy clicks(control<QPushButton>(p.form(), "SignIn"), &QPushButton::clicked);
        QTest::keyClick(target, Qt::Key_A);
        QCOMPARE(clicks.count(), 0);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        control<QPushButton>(p.form(), "SignIn")->setEnabled(false); // an attempt is running
        QTest::keyClick(target, Qt::Key_Enter);
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(ContactsPanelTest)
#include "ContactsPanelTest.moc"
