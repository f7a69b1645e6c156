// The Debian package: built once from this build and unpacked in a scratch
// root; checked by Debian's and the desktop's own tools, its manual pages
// against its programs' help, its program started on a desktop of its own.
#include "Desktop.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Finished {
    bool ok = false; // ended by itself with exit status 0
    QString output;  // standard output and errors
};

Finished run(const QString &program, const QStringList &arguments,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(120000);
    return {ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}

// The option entries of a help text or a rendered manual page: in the part
// under heading, each line that begins with a dash after indent spaces, up to
// its description, as "-v, --version" or "--listen ADDRESS".
QStringList optionEntries(const QString &text, const QString &heading, int indent)
{
    const QRegularExpression entry(QStringLiteral("^ {%1}(-\\S.*?)(  |$)").arg(indent));
    QStringList entries;
    bool inside = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && !line[0].isSpace())
            inside = line.trimmed() == heading;
        const QRegularExpressionMatch match = entry.match(line);
        if (inside && match.hasMatch())
            entries << match.captured(1).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    }
    entries.sort();
    return entries;
}

} // namespace

class PackageE2ETest : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    QString deb;
    QString root;

private slots:
    void initTestCase()
    {
        const QString packages = scratch.filePath(QStringLiteral("packages"));
        const Finished cpack =
            run(QStringLiteral(CPACK), {QStringLiteral("--config"), QStringLiteral(BUILD_DIR "/CPackConfig.cmake"),
                                        QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), packages});
        QVERIFY2(cpack.ok, qPrintable(cpack.output));
        const QStringList debs = QDir(packages).entryList({QStringLiteral("*.deb")});
        QCOMPARE(debs.size(), 1);
        deb = QDir(packages).filePath(debs[0]);
        root = scratch.filePath(QStringLiteral("root"));
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root}).ok);
    }

    void lintianFindsNoErrorOrWarning()
    {
        const Finished lintian =
            run(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), deb});
        QVERIFY2(lintian.ok, qPrintable(lintian.output));
    }

    void softwareCentreAndMenuEntriesAreValid()
    {
        const Finished appstream =
            run(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate"), QStringLiteral("--no-net"),
                 root + QStringLiteral("/usr/share/metainfo/com.quorvelbot.vindra_controller.metainfo.xml")});
        QVERIFY2(appstream.ok, qPrintable(appstream.output));
        const QString menuEntry = root + QStringLiteral("/usr/share/applications/quorvelbot-vindra.desktop");
        const Finished desktop = run(QStringLiteral("desktop-file-validate"), {menuEntry});
        QVERIFY2(desktop.ok && desktop.output.isEmpty(), qPrintable(desktop.output));
        // the metadata is the menu entry's, for the release this package is
        const Finished release =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Version")});
        QFile metainfo(root + QStringLiteral("/usr/share/metainfo/com.quorvelbot.vindra_controller.metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(metainfo.readAll());
        QVERIFY(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">quorvelbot-vindra.desktop</launchable>")));
        QVERIFY2(xml.contains(QStringLiteral("<release version=\"%1\"").arg(release.output.trimmed())),
                 qPrintable(xml));
    }

    void manualPagesListTheProgramsOptions_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("controller") << QStringLiteral("quorvelbot-controller");
        QTest::newRow("simulator") << QStringLiteral("quorvelbot-sim");
    }

    void manualPagesListTheProgramsOptions()
    {
        QFETCH(QString, program);
        QProcessEnvironment plainText = QProcessEnvironment::systemEnvironment();
        plainText.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        plainText.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        const Finished page =
            run(QStringLiteral("man"),
                {QStringLiteral("-l"), root + QStringLiteral("/usr/share/man/man1/%1.1.gz").arg(program)}, plainText);
        QVERIFY2(page.ok && page.output.contains(QStringLiteral("NAME\n       ") + program), qPrintable(page.output));
        const Finished help = run(root + QStringLiteral("/usr/bin/") + program, {QStringLiteral("--help")});
        QVERIFY2(help.ok, qPrintable(help.output));
        const QStringList helpOptions = optionEntries(help.output, QStringLiteral("Options:"), 2);
        QVERIFY2(helpOptions.size() >= 2, qPrintable(help.output));
        QCOMPARE(optionEntries(page.output, QStringLiteral("OPTIONS"), 7), helpOptions);
    }

    void installedProgramStartsOnItsOwnFiles()
    {
        // it asks for what the program needs at run time
        const QString depends =
            run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")}).output;
        for (const char *package :
             {"libqt6widgets6", "libqt6websockets6", "libqt6network6", "libsdl2-2.0-0", "qt6-qpa-plugins"})
            QVERIFY2(depends.contains(QLatin1String(package)), package);

        const QString program = root + QStringLiteral("/usr/bin/quorvelbot-controller");
        QVERIFY(QFile::exists(root + QStringLiteral("/usr/lib/quorvelbot-vindra/kill8817")));
        // the network's libraries are linked in: no module of its own to find
        const QString linked = run(QStringLiteral("ldd"), {program}).output;
        QVERIFY2(linked.contains(QLatin1String("libQt6Network")), qPrintable(linked));
        QVERIFY2(linked.contains(QLatin1String("libQt6WebSockets")), qPrintable(linked));
        QVERIFY(QFile::exists(root + QStringLiteral("/usr/share/applications/quorvelbot-vindra.desktop")));
        QVERIFY(QFile::exists(root + QStringLiteral("/usr/share/icons/hicolor/scalable/apps/quorvelbot-vindra.svg")));
        QCOMPARE(run(program, {QStringLiteral("--version")}).output, QStringLiteral("quorvelbot-controller 3.2\n"));

        Desktop desktop;
        QVERIFY(desktop.isUp());
        const QString data = scratch.filePath(QStringLiteral("data"));
        QProcessEnvironment env = desktop.environment();
        env.remove(QStringLiteral("QUORVELBOT_HOME"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.path());
        QProcess controller;
        controller.setProcessEnvironment(env);
        controller.setProcessChannelMode(QProcess::ForwardedChannels);
        controller.start(program, {});
        const QString window = desktop.findWindow(QStringLiteral("QuorvelBot"), 20000);
        QVERIFY2(!window.isEmpty(), "no sign-in window");
        // its files are the user's, made from the first-run files
        const QString folder = data + QStringLiteral("/quorvelbot-vindra");
        QVERIFY(QFile::exists(folder + QStringLiteral("/quorvelbot.ini")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/Settings.ini")));
        QVERIFY(desktop.closeWindow(window));
        QVERIFY(controller.waitForFinished(10000));
        QCOMPARE(controller.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(PackageE2ETest)
#include "PackageE2ETest.moc"
