// One controller per user: the first holds the lock and hears the next one's
// knock; the lock goes with the instance that held it.
#include "link/platform/SingleInstance.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
const QString Name = QStringLiteral("QuorvelBotVindraController");
}

class SingleInstanceTest : public QObject {
    Q_OBJECT
    QTemporaryDir runtime;

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }

    void aLaterInstanceKnocksAndTheLockGoesWithItsHolder()
    {
        QStringList heard;
        {
            LocalSingleInstance first;
            QVERIFY(first.acquire(Name));
            first.onKnock([&heard](const QString &title) { heard << title; });

            // the later one blocks while it knocks, as it does before it ends
            bool refused = false;
            QThread *later = QThread::create([&refused] {
                LocalSingleInstance second;
                refused = !second.acquire(Name);
                if (refused)
                    second.knock(QStringLiteral("QuorvelBot"));
            });
            later->start();
            QTRY_VERIFY(later->isFinished());
            delete later;
            QVERIFY(refused);
            QCOMPARE(heard, QStringList{QStringLiteral("QuorvelBot")});
        }
        // the lock file and any socket left behind do not hold the next one
        LocalSingleInstance next;
        QVERIFY(next.acquire(Name));
        QVERIFY(QFileInfo(runtime.filePath(Name + QStringLiteral(".lock"))).isFile());
        QCOMPARE(QFileInfo(runtime.filePath(Name + QStringLiteral(".lock"))).permissions() & QFile::ReadOther,
                 QFile::Permissions());
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
