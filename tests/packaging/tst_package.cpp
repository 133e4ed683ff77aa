// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "LanguageCatalog.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

const QString Package = QStringLiteral("gorvik");

bool run(const QString &program, const QStringList &arguments, QByteArray *output, QString *error,
         int timeoutMs = 60000)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        *error = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        *error = program + QStringLiteral(" did not finish");
        return false;
    }
    *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error =
            QStringLiteral("%1 %2 failed:\n%3%4")
                .arg(program, arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(*output),
                     QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

// "libqt6core6 (>= 6.4), a | b" -> {"libqt6core6", "a", "b"}
QSet<QString> packageNames(const QString &relation)
{
    QSet<QString> names;
    static const QRegularExpression separators(QStringLiteral("[,|]"));
    for (const QString &alternative : relation.split(separators, Qt::SkipEmptyParts)) {
        const QString name = alternative.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!name.isEmpty())
            names.insert(name.section(QLatin1Char(':'), 0, 0));
    }
    return names;
}

} // namespace

// Builds the Debian package from this build tree, as an operator or a release would, and
// checks what it installs and what it asks the system for.
class tst_Package : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shipsExactlyTheInstalledFiles();
    void programsAreExecutable_data();
    void programsAreExecutable();
    void iconsHaveTheirSize_data();
    void iconsHaveTheirSize();
    void menuEntryIsValid();
    void menuEntryKeepsOneWindow();
    void menuEntryNamesShippedProgramAndIcon();
    void controlField_data();
    void controlField();
    void dependsOnRuntimePackage_data();
    void dependsOnRuntimePackage();
    void dependsCoverEveryLinkedLibrary_data();
    void dependsCoverEveryLinkedLibrary();
    void compressedAsDebianWants_data();
    void compressedAsDebianWants();
    void changelogNamesThisRelease();
    void copyrightIsMachineReadable();
    void programsAreHardened_data();
    void programsAreHardened();
    void installedProgramSpeaksEachLanguage_data();
    void installedProgramSpeaksEachLanguage();
    void lintianFindsNothing();

private:
    QString rootPath(const QString &entry) const;
    QString field(const QString &name) const;

    QTemporaryDir m_dir;
    QString m_deb;
    QString m_root;
    // Every entry of the package as "./usr/...", with its mode text ("-rwxr-xr-x").
    QHash<QString, QString> m_entries;
    QHash<QString, QString> m_fields;
};

void tst_Package::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString out = m_dir.filePath(QStringLiteral("out"));
    QByteArray output;
    QString error;
    QVERIFY2(run(QStringLiteral(CPACK_COMMAND),
                 {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                  QStringLiteral(CPACK_CONFIG), QStringLiteral("-B"), out},
                 &output, &error, 240000),
             qPrintable(error));

    const QStringList debs = QDir(out).entryList({Package + QStringLiteral("_*.deb")}, QDir::Files);
    QVERIFY2(debs.size() == 1, qPrintable(debs.join(QLatin1Char(' '))));
    m_deb = QDir(out).filePath(debs.constFirst());

    QVERIFY2(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb}, &output, &error),
             qPrintable(error));
    // "-rwxr-xr-x root/root  12345 2024-01-01 00:00 ./usr/bin/gorvik"
    static const QRegularExpression entry(
        QStringLiteral(R"(^(\S+)\s+\S+\s+\d+\s+\S+\s+\S+\s+(.+)$)"));
    for (const QByteArray &line : output.split('\n')) {
        const QRegularExpressionMatch match = entry.match(QString::fromUtf8(line));
        if (match.hasMatch())
            m_entries.insert(match.captured(2), match.captured(1));
    }
    QVERIFY(!m_entries.isEmpty());

    QVERIFY2(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb}, &output, &error),
             qPrintable(error));
    QString last;
    for (const QString &line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char(' ')) && !last.isEmpty()) {
            m_fields[last] += QLatin1Char('\n') + line;
        } else if (line.contains(QLatin1Char(':'))) {
            last = line.section(QLatin1Char(':'), 0, 0);
            m_fields.insert(last, line.section(QLatin1Char(':'), 1).trimmed());
        }
    }

    m_root = m_dir.filePath(QStringLiteral("root"));
    QVERIFY2(
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root}, &output, &error),
        qPrintable(error));
}

QString tst_Package::rootPath(const QString &entry) const
{
    return QDir(m_root).filePath(entry);
}

QString tst_Package::field(const QString &name) const
{
    return m_fields.value(name);
}

void tst_Package::shipsExactlyTheInstalledFiles()
{
    QSet<QString> expected = {
        QStringLiteral("./usr/bin/gorvik"),
        QStringLiteral("./usr/bin/rigsim"),
        QStringLiteral("./usr/libexec/gorvik/gorvik-guard"),
        QStringLiteral("./usr/share/applications/gorvik.desktop"),
        QStringLiteral("./usr/share/icons/hicolor/scalable/apps/gorvik.svg"),
        QStringLiteral("./usr/share/doc/gorvik/README.md"),
        QStringLiteral("./usr/share/doc/gorvik/copyright"),
        QStringLiteral("./usr/share/doc/gorvik/changelog.gz"),
        QStringLiteral("./usr/share/man/man1/gorvik.1.gz"),
        QStringLiteral("./usr/share/man/man1/rigsim.1.gz"),
        QStringLiteral("./usr/share/doc/gorvik/docs/screenshot.png"),
        QStringLiteral("./usr/share/doc/gorvik/docs/wiring.svg"),
    };
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected.insert(
            QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/gorvik.png").arg(size));
    for (const QString &language : QStringLiteral(GORVIK_LANGUAGES).split(u',')) {
        expected.insert(
            QStringLiteral("./usr/share/gorvik/translations/gorvik_%1.qm").arg(language));
        expected.insert(
            QStringLiteral("./usr/share/doc/gorvik/docs/screenshot-%1.png").arg(language));
    }

    QSet<QString> files;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (!it.value().startsWith(QLatin1Char('d')))
            files.insert(it.key());
    }
    const QSet<QString> missing = expected - files;
    const QSet<QString> extra = files - expected;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.values()).join(QLatin1Char(' '))));
    QVERIFY2(extra.isEmpty(), qPrintable(QStringList(extra.values()).join(QLatin1Char(' '))));
}

void tst_Package::programsAreExecutable_data()
{
    QTest::addColumn<QString>("entry");
    // clang-format off
    QTest::newRow("program") << QStringLiteral("./usr/bin/gorvik");
    QTest::newRow("station simulator") << QStringLiteral("./usr/bin/rigsim");
    // clang-format on
}

void tst_Package::programsAreExecutable()
{
    QFETCH(QString, entry);
    QVERIFY2(m_entries.contains(entry), qPrintable(entry));
    QCOMPARE(m_entries.value(entry), QStringLiteral("-rwxr-xr-x"));
}

void tst_Package::iconsHaveTheirSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        // clang-format off
        QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
    // clang-format on
}

void tst_Package::iconsHaveTheirSize()
{
    QFETCH(int, size);
    const QString path =
        rootPath(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/gorvik.png").arg(size));
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
}

// desktop-file-validate 0.26 (Debian 12) predates SingleMainWindow, which version 1.5 of the
// desktop entry format added and which desktops read; it rejects that key as unknown and
// nothing else may be wrong. A validator that knows the key checks the entry whole.
void tst_Package::menuEntryIsValid()
{
    const QString entry = rootPath(QStringLiteral("usr/share/applications/gorvik.desktop"));
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is not installed");
    const auto validate = [&](const QString &path, QByteArray *report) {
        QProcess process;
        process.start(validator, {path});
        const bool finished = process.waitForFinished(60000);
        *report = process.readAllStandardOutput() + process.readAllStandardError();
        return finished && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0 && report->trimmed().isEmpty();
    };

    QByteArray report;
    if (validate(entry, &report))
        return;
    const QByteArray unknownKey = "error: file contains key \"SingleMainWindow\" in group "
                                  "\"Desktop Entry\", but keys extending the format should "
                                  "start with \"X-\"";
    for (const QByteArray &line : report.trimmed().split('\n'))
        QVERIFY2(line.contains(unknownKey), report.constData());

    QFile original(entry);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray withoutKey;
    for (const QByteArray &line : original.readAll().split('\n')) {
        if (!line.startsWith("SingleMainWindow="))
            withoutKey += line + '\n';
    }
    QFile copy(m_dir.filePath(QStringLiteral("gorvik.desktop")));
    QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(withoutKey) == withoutKey.size());
    copy.close();
    QVERIFY2(validate(copy.fileName(), &report), report.constData());
}

void tst_Package::menuEntryKeepsOneWindow()
{
    QFile file(rootPath(QStringLiteral("usr/share/applications/gorvik.desktop")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY(lines.contains("SingleMainWindow=true"));
}

void tst_Package::menuEntryNamesShippedProgramAndIcon()
{
    QFile file(rootPath(QStringLiteral("usr/share/applications/gorvik.desktop")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QString exec;
    QString icon;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5).section(QLatin1Char(' '), 0, 0);
        else if (line.startsWith(QLatin1String("Icon=")))
            icon = line.mid(5);
    }
    QVERIFY2(m_entries.contains(QStringLiteral("./usr/bin/") + exec), qPrintable(exec));
    QVERIFY2(m_entries.contains(
                 QStringLiteral("./usr/share/icons/hicolor/scalable/apps/%1.svg").arg(icon)),
             qPrintable(icon));
    QVERIFY2(
        m_entries.contains(QStringLiteral("./usr/share/icons/hicolor/48x48/apps/%1.png").arg(icon)),
        qPrintable(icon));
}

void tst_Package::controlField_data()
{
    QByteArray architecture;
    QString error;
    QVERIFY2(run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}, &architecture,
                 &error),
             qPrintable(error));

    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    // clang-format off
    QTest::newRow("package") << QStringLiteral("Package") << QStringLiteral("gorvik");
    QTest::newRow("version") << QStringLiteral("Version")
                             << QRegularExpression::escape(QStringLiteral(PROJECT_VERSION));
    QTest::newRow("architecture") << QStringLiteral("Architecture")
                                  << QString::fromLatin1(architecture.trimmed());
    QTest::newRow("section") << QStringLiteral("Section") << QStringLiteral("hamradio");
    // Fixed, whoever builds the package.
    QTest::newRow("maintainer") << QStringLiteral("Maintainer")
                                << QRegularExpression::escape(QStringLiteral(
                                       "Gorvik developers <gorvik@users.noreply.codeberg.org>"));
    QTest::newRow("homepage") << QStringLiteral("Homepage") << QStringLiteral(R"(https://\S+)");
    QTest::newRow("description") << QStringLiteral("Description")
                                 << QStringLiteral(R"(\S.*\n \S(.|\n)*)");
    // Qt's own translations, for the standard buttons.
    QTest::newRow("recommends") << QStringLiteral("Recommends")
                                << QStringLiteral(R"(.*\bqt6-translations-l10n\b.*)");
    // clang-format on
}

void tst_Package::controlField()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    const QRegularExpression expected(QRegularExpression::anchoredPattern(pattern));
    QVERIFY2(expected.match(field(name)).hasMatch(),
             qPrintable(QStringLiteral("%1: %2").arg(name, field(name))));
}

void tst_Package::dependsOnRuntimePackage_data()
{
    QTest::addColumn<QString>("package");
    // clang-format off
    QTest::newRow("Qt core") << QStringLiteral("libqt6core6");
    QTest::newRow("Qt GUI") << QStringLiteral("libqt6gui6");
    QTest::newRow("Qt widgets") << QStringLiteral("libqt6widgets6");
    QTest::newRow("Qt network") << QStringLiteral("libqt6network6");
    QTest::newRow("Qt serial port") << QStringLiteral("libqt6serialport6");
    QTest::newRow("Qt D-Bus") << QStringLiteral("libqt6dbus6");
    QTest::newRow("evdev") << QStringLiteral("libevdev2");
    QTest::newRow("Qt platform plugins") << QStringLiteral("qt6-qpa-plugins");
    // clang-format on
}

void tst_Package::dependsOnRuntimePackage()
{
    QFETCH(QString, package);
    QVERIFY2(packageNames(field(QStringLiteral("Depends"))).contains(package),
             qPrintable(field(QStringLiteral("Depends"))));
}

void tst_Package::dependsCoverEveryLinkedLibrary_data()
{
    QTest::addColumn<QString>("entry");
    // clang-format off
    QTest::newRow("program") << QStringLiteral("usr/bin/gorvik");
    QTest::newRow("station simulator") << QStringLiteral("usr/bin/rigsim");
    QTest::newRow("unkey guard") << QStringLiteral("usr/libexec/gorvik/gorvik-guard");
    // clang-format on
}

// A library the linker recorded but no package in Depends provides would be missing on a
// machine that has only what the package asks for.
void tst_Package::dependsCoverEveryLinkedLibrary()
{
    QFETCH(QString, entry);
    QByteArray output;
    QString error;
    QVERIFY2(
        run(QStringLiteral("readelf"), {QStringLiteral("-d"), rootPath(entry)}, &output, &error),
        qPrintable(error));
    static const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\).*\[(.+)\])"));
    QStringList libraries;
    for (const QByteArray &line : output.split('\n')) {
        const QRegularExpressionMatch match = needed.match(QString::fromUtf8(line));
        if (match.hasMatch())
            libraries << match.captured(1);
    }
    // Every program links the C library; none found means readelf was not understood.
    QVERIFY(libraries.contains(QStringLiteral("libc.so.6")));

    const QSet<QString> depends = packageNames(field(QStringLiteral("Depends")));
    for (const QString &library : std::as_const(libraries)) {
        QVERIFY2(run(QStringLiteral("dpkg-query"),
                     {QStringLiteral("-S"), QStringLiteral("*/") + library}, &output, &error),
                 qPrintable(error));
        // "libqt6core6:amd64: /usr/lib/x86_64-linux-gnu/libQt6Core.so.6"
        QSet<QString> providers;
        for (const QByteArray &line : output.split('\n')) {
            const QString text = QString::fromUtf8(line);
            const int pathStart = text.indexOf(QLatin1String(": /"));
            if (pathStart > 0)
                providers += packageNames(text.left(pathStart));
        }
        QVERIFY2(
            providers.intersects(depends),
            qPrintable(QStringLiteral("%1 comes from %2, not in Depends: %3")
                           .arg(library, QStringList(providers.values()).join(QLatin1Char(' ')),
                                field(QStringLiteral("Depends")))));
    }
}

void tst_Package::compressedAsDebianWants_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("changelog") << QStringLiteral("usr/share/doc/gorvik/changelog.gz");
    QTest::newRow("gorvik(1)") << QStringLiteral("usr/share/man/man1/gorvik.1.gz");
    QTest::newRow("rigsim(1)") << QStringLiteral("usr/share/man/man1/rigsim.1.gz");
}

// gzip -9n: the best compression, and neither the file's name nor a time in the header, so
// that two builds of the same tree give the same package.
void tst_Package::compressedAsDebianWants()
{
    QFETCH(QString, entry);
    QFile file(rootPath(entry));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray header = file.read(10);
    QCOMPARE(header.size(), 10);
    QCOMPARE(header.left(3), QByteArray("\x1f\x8b\x08"));
    const char nameFlag = 0x08;
    QVERIFY2(!(header.at(3) & nameFlag), "the header holds a file name");
    QCOMPARE(header.mid(4, 4), QByteArray(4, '\0'));
    const char bestCompression = 0x02;
    QCOMPARE(header.at(8), bestCompression);
}

// A release that forgets its changelog entry fails here.
void tst_Package::changelogNamesThisRelease()
{
    QByteArray output;
    QString error;
    QVERIFY2(
        run(QStringLiteral("gzip"),
            {QStringLiteral("-dc"), rootPath(QStringLiteral("usr/share/doc/gorvik/changelog.gz"))},
            &output, &error),
        qPrintable(error));
    const QString first = QString::fromUtf8(output).section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(first.section(QLatin1Char(';'), 0, 0),
             QStringLiteral("gorvik (%1) unstable").arg(QStringLiteral(PROJECT_VERSION)));
    static const QRegularExpression trailer(
        QStringLiteral(R"(\n -- Gorvik developers <gorvik@users\.noreply\.codeberg\.org>  \S)"));
    QVERIFY(trailer.match(QString::fromUtf8(output)).hasMatch());
}

void tst_Package::copyrightIsMachineReadable()
{
    QFile file(rootPath(QStringLiteral("usr/share/doc/gorvik/copyright")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QLatin1String(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    QVERIFY(text.contains(QLatin1String("\nFiles: *\n")));
    QVERIFY(text.contains(QLatin1String("\nLicense: GPL-3+\n")));
    QVERIFY(text.contains(QLatin1String("/usr/share/common-licenses/GPL-3")));
}

void tst_Package::programsAreHardened_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("readelf");
    QTest::addColumn<QString>("pattern");

    const QStringList dynamic{QStringLiteral("-dW")};
    const QStringList header{QStringLiteral("-hW")};
    const QStringList segments{QStringLiteral("-lW")};
    const QStringList symbols{QStringLiteral("--dyn-syms"), QStringLiteral("-W")};
    for (const char *path :
         {"usr/bin/gorvik", "usr/bin/rigsim", "usr/libexec/gorvik/gorvik-guard"}) {
        const QString entry = QLatin1String(path);
        const char *program = std::strrchr(path, '/') + 1;
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", program, what) << entry;
        };
        row("PIE") << header << QStringLiteral(R"(Type:\s+DYN)");
        row("PIE flag") << dynamic << QStringLiteral(R"(\(FLAGS_1\).*\bPIE\b)");
        row("read-only relocations") << segments << QStringLiteral(R"(\bGNU_RELRO\b)");
        row("bind now") << dynamic << QStringLiteral(R"(\(FLAGS\).*\bBIND_NOW\b)");
        row("stack protector") << symbols << QStringLiteral(R"(\b__stack_chk_fail\b)");
    }
    // The program itself calls none of the libc functions that fortification checks.
    QTest::newRow("rigsim, fortified calls") << QStringLiteral("usr/bin/rigsim") << symbols
                                             << QStringLiteral(R"(\b__(?!stack_chk)\w+_chk\b)");
}

void tst_Package::programsAreHardened()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, readelf);
    QFETCH(QString, pattern);
    QByteArray output;
    QString error;
    QVERIFY2(
        run(QStringLiteral("readelf"), readelf + QStringList{rootPath(entry)}, &output, &error),
        qPrintable(error));
    QVERIFY2(QRegularExpression(pattern).match(QString::fromUtf8(output)).hasMatch(),
             qPrintable(QStringLiteral("no %1 in readelf %2").arg(pattern, readelf.join(' '))));
}

void tst_Package::installedProgramSpeaksEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(GORVIK_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

// The program as the package installs it finds its translations beside its own folder.
void tst_Package::installedProgramSpeaksEachLanguage()
{
    QFETCH(QString, language);
    LanguageCatalog catalog;
    QString error;
    QVERIFY2(catalog.load(language, &error), qPrintable(error));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    program.setProcessEnvironment(environment);
    program.start(rootPath(QStringLiteral("usr/bin/gorvik")), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    const QString help = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString helpOption = catalog.program("CommandLine", "Show this help and exit.");
    QVERIFY(helpOption != QStringLiteral("Show this help and exit."));
    QVERIFY2(help.contains(helpOption), qPrintable(help));
}

// Debian's own checker: any error or warning fails, hints and information do not.
void tst_Package::lintianFindsNothing()
{
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty())
        QSKIP("lintian is not installed (scripts/setup.sh installs it)");
    QProcess process;
    process.start(lintian, {m_deb});
    QVERIFY(process.waitForFinished(240000));
    const QString report = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QStringList findings;
    for (const QString &line : report.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
            findings << line;
    }
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    // A lintian that could not read the package reports nothing and fails.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(report + errors));
}

QTEST_GUILESS_MAIN(tst_Package)
#include "tst_package.moc"
