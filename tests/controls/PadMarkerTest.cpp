#include "wire/controls/PadMarker.h"

#include <QTest>

class PadMarkerTest : public QObject {
    Q_OBJECT
private slots:
    void pointer_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QPoint>("marker");
        QTest::newRow("inside") << QPoint(50, 40) << QPoint(44, 34);
        QTest::newRow("right and bottom edges") << QPoint(220, 160) << QPoint(214, 154);
        QTest::newRow("left of and below the pad") << QPoint(-3, 161) << QPoint(0, 154);
        QTest::newRow("beyond the right, above") << QPoint(221, -1) << QPoint(213, 0);
    }
    void pointer()
    {
        QFETCH(QPoint, place);
        QFETCH(QPoint, marker);
        QCOMPARE(padMarkerPosition(place.x(), place.y()), marker);
    }

    void joystick_data()
    {
        QTest::addColumn<QPoint>("padPoint");
        QTest::addColumn<QPoint>("marker");
        QTest::newRow("at rest") << QPoint(110, 80) << QPoint(104, 73);
        QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(-6, -7);
        QTest::newRow("bottom-right corner") << QPoint(220, 160) << QPoint(214, 153);
        QTest::newRow("beyond the bottom-right corner") << QPoint(221, 161) << QPoint(213, 154);
    }
    void joystick()
    {
        QFETCH(QPoint, padPoint);
        QFETCH(QPoint, marker);
        QCOMPARE(joystickMarkerPosition(padPoint), marker);
    }
};

QTEST_GUILESS_MAIN(PadMarkerTest)
#include "PadMarkerTest.moc"
