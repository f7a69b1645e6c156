#include "wire/link/RepeatedNotices.h"

#include <QTest>

namespace {

const QString More = QStringLiteral("\r\n\r\nMore messages like this one are not shown.");

// One step of a run: a notice (or "?" for a box that asks something, or "x"
// for the last notice's box closing), when, and how many more the caller has.
struct Step {
    QString text;
    qint64 at = 0;
    int moreAlike = RepeatedNotices::UnknownCount;
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class RepeatedNoticesTest : public QObject {
    Q_OBJECT
private slots:
    void runs_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("shown"); // "-" for a notice held back

        const QString c1 = QStringLiteral("Error Code 1");
        QTest::newRow("three are shown") << QList<Step>{{c1}, {c1}, {c1}} << QStringList{c1, c1, c1};
        QTest::newRow("the fourth says the rest are not shown, the rest are not")
            << QList<Step>{{c1}, {c1}, {c1}, {c1}, {c1}, {c1}} << QStringList{c1, c1, c1, c1 + More, "-", "-"};
        QTest::newRow("numbers aside, they are alike")
            << QList<Step>{{"line 1"}, {"line 2"}, {"line 30"}, {"line 44"}, {"line 5"}}
            << QStringList{"line 1", "line 2", "line 30", "line 44" + More, "-"};
        QTest::newRow("another notice ends the run") << QList<Step>{{c1}, {c1}, {c1}, {c1}, {c1}, {"other"}, {c1}}
                                                     << QStringList{c1, c1, c1, c1 + More, "-", "other", c1};
        QTest::newRow("a question ends the run") << QList<Step>{{c1}, {c1}, {c1}, {c1}, {c1}, {"?"}, {c1}, {c1}}
                                                 << QStringList{c1, c1, c1, c1 + More, "-", "?", c1, c1};
        QTest::newRow("a pause ends the run")
            << QList<Step>{{c1, 0}, {c1, 100}, {c1, 200}, {c1, 300}, {c1, 400}, {c1, 901}}
            << QStringList{c1, c1, c1, c1 + More, "-", c1};
        QTest::newRow("held back ones keep the run going")
            << QList<Step>{{c1, 0}, {c1, 0}, {c1, 0}, {c1, 0}, {c1, 500}, {c1, 1000}, {c1, 1500}}
            << QStringList{c1, c1, c1, c1 + More, "-", "-", "-"};
        // the operator read the box a long while: the pause counts from its close
        QTest::newRow("the pause counts from the box's close")
            << QList<Step>{{c1, 0}, {"x", 9000}, {c1, 9400}, {c1, 9400}, {c1, 9400}}
            << QStringList{c1, "x", c1, c1, c1 + More};
        const QString twoMore = QStringLiteral("\r\n\r\nThere are 2 more messages like this one; they are not shown.");
        QTest::newRow("a known rest is counted")
            << QList<Step>{{"line 1", 0, 5}, {"line 2", 0, 4}, {"line 3", 0, 3},
                           {"line 4", 0, 2}, {"line 5", 0, 1}, {"line 6", 0, 0}}
            << QStringList{"line 1", "line 2", "line 3", "line 4" + twoMore, "-", "-"};
        QTest::newRow("four in hand are all shown")
            << QList<Step>{{"line 1", 0, 3}, {"line 2", 0, 2}, {"line 3", 0, 1}, {"line 4", 0, 0}}
            << QStringList{"line 1", "line 2", "line 3", "line 4"};
    }
    void runs()
    {
        QFETCH(QList<Step>, steps);
        RepeatedNotices notices;
        QStringList shown;
        for (const Step &step : steps) {
            if (step.text == "?") {
                notices.questionShown();
                shown << step.text;
            } else if (step.text == "x") {
                notices.closed(step.at);
                shown << step.text;
            } else {
                shown << notices.pass(step.text, step.at, step.moreAlike).value_or(QStringLiteral("-"));
            }
        }
        QTEST(shown, "shown");
    }
};

QTEST_GUILESS_MAIN(RepeatedNoticesTest)
#include "RepeatedNoticesTest.moc"
