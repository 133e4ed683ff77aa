// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ChildProcesses.h"
#include "LanguageCatalog.h"
#include "TestEnvironment.h"
#include "VirtualPedal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs a built program the way an operator does from a console: no display of any kind,
// and no platform chosen for Qt.
Run runWithoutDisplay(const QString &program, const QStringList &arguments,
                      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    ChildProcesses::endWithParent(process);
    process.start(program, arguments);
    Run run;
    run.finished = process.waitForFinished(30000);
    if (!run.finished)
        ChildProcesses::end(process);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QString programPath(const QString &name)
{
    return name == QLatin1String("rigsim") ? QStringLiteral(RIGSIM_PATH)
                                           : QStringLiteral(GORVIK_PATH);
}

QString versionPattern(const QString &program)
{
    return QStringLiteral(R"(^%1 %2\nCopyright \(C\) \d{4} Gorvik developers\nLicense GPLv3\+)")
        .arg(program, QRegularExpression::escape(QStringLiteral(PROJECT_VERSION)));
}

QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void withoutDisplay_data();
    void withoutDisplay();
    void listPortsLeavesTheSettingsAlone();
    void udevRuleOfAPedal();
    void manPageNamesEveryOption_data();
    void manPageNamesEveryOption();
    void inTheDesktopsLanguage_data();
    void inTheDesktopsLanguage();

private:
    TestEnvironment m_env;
};

void tst_CommandLine::withoutDisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString gorvik = QStringLiteral("gorvik");
    const QString rigsim = QStringLiteral("rigsim");
    const QString nothing = QStringLiteral("^$");
    const QString gorvikUsage =
        QStringLiteral(R"(^Usage: gorvik \[options\]\n(.|\n)*--list-ports\s)");

    QTest::newRow("gorvik --help")
        << gorvik << QStringList{QStringLiteral("--help")} << 0 << gorvikUsage << nothing;
    QTest::newRow("gorvik -h") << gorvik << QStringList{QStringLiteral("-h")} << 0 << gorvikUsage
                               << nothing;
    QTest::newRow("gorvik --version") << gorvik << QStringList{QStringLiteral("--version")} << 0
                                      << versionPattern(gorvik) << nothing;
    QTest::newRow("gorvik -v") << gorvik << QStringList{QStringLiteral("-v")} << 0
                               << versionPattern(gorvik) << nothing;
    QTest::newRow("gorvik --list-ports")
        << gorvik << QStringList{QStringLiteral("--list-ports")} << 0
        << QStringLiteral("^(Serial ports found \\(none was opened\\):\n|No serial ports found)")
        << nothing;
    QTest::newRow("gorvik --list-inputs")
        << gorvik << QStringList{QStringLiteral("--list-inputs")} << 0
        << QStringLiteral("^(Input devices found \\(none was grabbed\\):\n|No input devices found)")
        << nothing;
    QTest::newRow("gorvik --diagnose")
        << gorvik << QStringList{QStringLiteral("--diagnose")} << 0
        << QStringLiteral("^The footswitch's edge thread: (real-time, round-robin at priority "
                          "[0-9]+ \\((RLIMIT_RTPRIO allows it|granted by RealtimeKit)\\)|"
                          "normal priority \\(.*\\))\n$")
        << nothing;
    QTest::newRow("gorvik --udev-rule, no such device")
        << gorvik
        << QStringList{QStringLiteral("--udev-rule"), QStringLiteral("/dev/input/by-id/none")} << 1
        << nothing
        << QStringLiteral("^gorvik: /dev/input/by-id/none cannot be read: No such file or "
                          "directory\\.\n$");
    QTest::newRow("gorvik --udev-rule without a device")
        << gorvik << QStringList{QStringLiteral("--udev-rule")} << 2 << nothing
        << QStringLiteral("^gorvik: Missing value after '--udev-rule'\\.\n");
    QTest::newRow("Qt's own options pass")
        << gorvik
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                       QStringLiteral("-reverse"), QStringLiteral("--version")}
        << 0 << versionPattern(gorvik) << nothing;
    QTest::newRow("gorvik, unknown option")
        << gorvik << QStringList{QStringLiteral("--frobnicate")} << 2 << nothing
        << QStringLiteral("^gorvik: Unknown option 'frobnicate'\\.\nTry 'gorvik --help'");
    QTest::newRow("gorvik, unknown option beside a known one")
        << gorvik << QStringList{QStringLiteral("--list-ports"), QStringLiteral("-x")} << 2
        << nothing << QStringLiteral("^gorvik: Unknown option 'x'\\.\n");
    QTest::newRow("gorvik, stray argument")
        << gorvik << QStringList{QStringLiteral("COM3")} << 2 << nothing
        << QStringLiteral("^gorvik: unexpected argument \"COM3\"\n");
    QTest::newRow("gorvik, option without its value")
        << gorvik << QStringList{QStringLiteral("-platform")} << 2 << nothing
        << QStringLiteral("^gorvik: Missing value after '-platform'\\.\n");

    QTest::newRow("rigsim --help")
        << rigsim << QStringList{QStringLiteral("--help")} << 0
        << QStringLiteral(R"(^Usage: \S*rigsim \[options\]\n(.|\n)*--tcp-port <N>)") << nothing;
    QTest::newRow("rigsim --version") << rigsim << QStringList{QStringLiteral("--version")} << 0
                                      << versionPattern(rigsim) << nothing;
    QTest::newRow("rigsim, unknown option")
        << rigsim << QStringList{QStringLiteral("--frobnicate")} << 2 << nothing
        << QStringLiteral("^rigsim: Unknown option 'frobnicate'");
}

void tst_CommandLine::withoutDisplay()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    const Run run = runWithoutDisplay(programPath(program), arguments);
    QVERIFY(run.finished);
    QVERIFY2(
        run.exitCode == exitCode,
        qPrintable(QStringLiteral("exit %1\n%2%3").arg(run.exitCode).arg(run.output, run.errors)));
    QVERIFY2(QRegularExpression(output).match(run.output).hasMatch(), qPrintable(run.output));
    QVERIFY2(QRegularExpression(errors).match(run.errors).hasMatch(), qPrintable(run.errors));
}

// The listing reads [Ports] but writes nothing, even into a file it cannot parse.
void tst_CommandLine::listPortsLeavesTheSettingsAlone()
{
    const QByteArray ini = "[Ports]\nCOM3=/dev/serial/by-id/usb-not-plugged-in\n"
                           "[Setup\nCOMPORT=3\n";
    m_env.writeConfigFile(QStringLiteral("GORVIK.ini"), ini);
    const QStringList before = fileNames(m_env.configFolder());

    const Run run =
        runWithoutDisplay(programPath(QStringLiteral("gorvik")), {QStringLiteral("--list-ports")});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(fileNames(m_env.configFolder()), before);
    QCOMPARE(m_env.readConfigFile(QStringLiteral("GORVIK.ini")), ini);
    QVERIFY2(fileNames(m_env.runtimeFolder()).isEmpty(),
             qPrintable(fileNames(m_env.runtimeFolder()).join(QLatin1Char(' '))));
}

// The rule for a pedal's vendor and product, asked of the device itself where sysfs has
// none, with nothing grabbed.
void tst_CommandLine::udevRuleOfAPedal()
{
    QTemporaryDir folder;
    VirtualPedal pedal;
    VirtualPedal::Description description;
    description.vendor = 0x05f3;
    description.product = 0x00ff;
    description.name = QStringLiteral("VEC  USB Footpedal");
    description.stableName = QStringLiteral("usb-VEC_VEC_USB_Footpedal-event-if00");
    QString error;
    QVERIFY2(pedal.create(folder.path(), description, &error), qPrintable(error));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    VirtualPedal::addTo(environment);

    const Run run =
        runWithoutDisplay(programPath(QStringLiteral("gorvik")),
                          {QStringLiteral("--udev-rule"), pedal.stablePath()}, environment);
    QVERIFY(run.finished);
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output,
             "# Lets the user at the screen read VEC USB Footpedal (05f3:00ff) for Gorvik.\n"
             "# Save this as /etc/udev/rules.d/70-gorvik-pedal.rules, then unplug the device and "
             "plug it in again.\n"
             "SUBSYSTEM==\"input\", KERNEL==\"event*\", ATTRS{id/vendor}==\"05f3\", "
             "ATTRS{id/product}==\"00ff\", TAG+=\"uaccess\"\n");
    QCOMPARE(pedal.opens(), 1);
    QCOMPARE(pedal.grabs(), 0);
}

void tst_CommandLine::manPageNamesEveryOption_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("gorvik") << QStringLiteral("gorvik");
    QTest::newRow("rigsim") << QStringLiteral("rigsim");
}

// A new option that the manual does not explain fails here.
void tst_CommandLine::manPageNamesEveryOption()
{
    QFETCH(QString, program);
    QFile page(QStringLiteral(MAN_DIR "/%1.1").arg(program));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    const QString roff = QString::fromUtf8(page.readAll());

    const Run run = runWithoutDisplay(programPath(program), {QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    static const QRegularExpression longOption(QStringLiteral(R"((?:^|\s)--([a-z][a-z-]+))"));
    QStringList options;
    for (auto it = longOption.globalMatch(run.output); it.hasNext();)
        options << it.next().captured(1);
    QVERIFY(options.contains(QStringLiteral("version")));
    for (const QString &option : std::as_const(options)) {
        QString escaped = option;
        escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
        QVERIFY2(roff.contains(QStringLiteral("\\-\\-") + escaped),
                 qPrintable(QStringLiteral("--%1 is not in %2").arg(option, page.fileName())));
    }
}

void tst_CommandLine::inTheDesktopsLanguage_data()
{
    // The language is the first one LANGUAGE names.
    QTest::addColumn<QString>("variable");

    for (const QString &language : QStringLiteral(GORVIK_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
    QTest::newRow("with a region") << "ja_JP";
    QTest::newRow("English before German") << "en_GB:de";
}

// LANGUAGE chooses the language of the help and of the errors, the program's texts and
// Qt's own alike.
void tst_CommandLine::inTheDesktopsLanguage()
{
    QFETCH(QString, variable);
    const QString language = variable.left(2);
    LanguageCatalog catalog;
    QString error;
    QVERIFY2(catalog.load(language, &error), qPrintable(error));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), variable);
    const QString gorvik = programPath(QStringLiteral("gorvik"));

    const QString usage =
        catalog.qt("QCommandLineParser", "Usage: %1")
            .arg(QStringLiteral("gorvik ") + catalog.qt("QCommandLineParser", "[options]"));
    const QString helpOption = catalog.program("CommandLine", "Show this help and exit.");
    if (language != u"en") {
        QVERIFY(!usage.startsWith(QStringLiteral("Usage:")));
        QVERIFY(helpOption != QStringLiteral("Show this help and exit."));
    }
    const Run help = runWithoutDisplay(gorvik, {QStringLiteral("--help")}, environment);
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.output.startsWith(usage + u'\n'), qPrintable(help.output));
    QVERIFY2(help.output.contains(helpOption), qPrintable(help.output));

    const Run unknown = runWithoutDisplay(gorvik, {QStringLiteral("--frobnicate")}, environment);
    QCOMPARE(unknown.exitCode, 2);
    QCOMPARE(unknown.errors,
             QStringLiteral("gorvik: %1\n%2\n")
                 .arg(catalog.qt("QCommandLineParser", "Unknown option '%1'.")
                          .arg(QStringLiteral("frobnicate")),
                      catalog.program("CommandLine", "Try '%1 --help' for more information.")
                          .arg(QStringLiteral("gorvik"))));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
