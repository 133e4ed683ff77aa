// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "AccessibleSession.h"
#include "AtspiProbe.h"
#include "AtspiTree.h"
#include "LanguageCatalog.h"
#include "VirtualDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QTest>

#include <csignal>

using namespace AtspiTree;

// The built program in the language that LANGUAGE names, as a screen reader reads it over
// AT-SPI: the window's controls and status, and an error box with Qt's own button.
namespace {

constexpr int WaitMs = 20000;
const QString Application = QStringLiteral("Gorvik");

// Every object's role and name, "role: name".
QStringList namesIn(const QJsonObject &window)
{
    QStringList names;
    for (const QJsonObject &object : objectsOf(window))
        names << roleOf(object) + QStringLiteral(": ") + nameOf(object);
    return names;
}

} // namespace

class tst_ProgramLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void followsLanguage_data();
    void followsLanguage();

private:
    AccessibleSession m_session;
    std::unique_ptr<ProgramProcess> m_program;
};

void tst_ProgramLanguage::initTestCase()
{
    QString error;
    QVERIFY2(m_session.start(&error), qPrintable(error));
}

void tst_ProgramLanguage::cleanupTestCase()
{
    m_session.stop();
}

void tst_ProgramLanguage::cleanup()
{
    if (m_program && m_program->isRunning()) {
        QVERIFY2(m_program->sendSignal(SIGTERM) && m_program->waitForExit(WaitMs),
                 "the program did not end at SIGTERM");
    }
    m_program.reset();
}

void tst_ProgramLanguage::followsLanguage_data()
{
    // The language is the first one LANGUAGE names.
    QTest::addColumn<QString>("variable");

    QTest::newRow("en_US") << "en_US";
    for (const QString &language : QStringLiteral(GORVIK_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
    // As a desktop sets it: a region, and English where there is no translation.
    QTest::newRow("fr_FR:en") << "fr_FR:en";
}

void tst_ProgramLanguage::followsLanguage()
{
    QFETCH(QString, variable);
    const QString language = variable.left(2);
    LanguageCatalog catalog;
    QString error;
    QVERIFY2(catalog.load(language, &error), qPrintable(error));
    // A text that shows its translation differs from the English one.
    if (language != u"en")
        QVERIFY(catalog.program("frmGORVIK", "Exit") != QStringLiteral("Exit"));

    // A wiring the program does not know, and AUTO: the start ends in an error box.
    TestEnvironment env;
    env.writeSettings("COMPORT=1\nLINK=0\nAUTO=1\nINPUTLINE=XYZ\n");
    m_program = m_session.program(QStringLiteral(GORVIK_PATH), env);
    m_program->setEnvironmentValue(QStringLiteral("LANGUAGE"), variable);
    QVERIFY2(m_program->start(&error), qPrintable(error));

    std::optional<QJsonObject> window;
    std::optional<QJsonObject> box;
    const bool shown = QTest::qWaitFor(
        [&] {
            const std::optional<QJsonObject> tree = AtspiProbe().tree(Application, &error);
            if (tree) {
                window = windowWithRole(*tree, QStringLiteral("filler"));
                box = windowWithRole(*tree, QStringLiteral("alert"));
            }
            return window && box;
        },
        WaitMs);
    QVERIFY2(shown, qPrintable(QStringLiteral("no window and error box: ") + error));

    const QStringList windowNames = namesIn(*window);
    const QStringList expected = {
        QStringLiteral("push button: ") + catalog.program("frmGORVIK", "Exit"),
        QStringLiteral("check box: ") + catalog.program("frmGORVIK", "Open the port at start"),
        QStringLiteral("label: ") +
            catalog.program("StatusLine", "OLE Link - PORT%1: CLOSED").arg(1),
        QStringLiteral("label: ") + catalog.program("frmGORVIK", "Com Port (1-32)"),
        QStringLiteral("notification: ") + catalog.program("frmGORVIK", "Receiving"),
        QStringLiteral("notification: ") + catalog.program("StatusView", "Port closed")};
    for (const QString &name : expected)
        QVERIFY2(windowNames.contains(name), qPrintable(name + u'\n' + windowNames.join(u'\n')));

    // A screen reader tells the controls apart in every language.
    QStringList controls;
    for (const QJsonObject &object : objectsOf(*window)) {
        if (statesOf(object).contains(QStringLiteral("focusable")))
            controls << nameOf(object);
    }
    QCOMPARE(controls.size(), 14);
    QVERIFY2(!controls.contains(QString()), qPrintable(controls.join(u'\n')));
    QCOMPARE(QSet<QString>(controls.cbegin(), controls.cend()).size(), controls.size());

    const QStringList boxNames = namesIn(*box);
    const QString refusal =
        catalog
            .program("FootswitchSettings",
                     "%1=\"%2\" in [Setup] of %3: %1 must be DSR, CTS, DCD or RI.")
            .arg(QStringLiteral("INPUTLINE"), QStringLiteral("XYZ"),
                 QDir(env.configFolder()).filePath(QStringLiteral("GORVIK.ini"))) +
        u'\n' + catalog.program("FootswitchSettings", "Nothing was opened.");
    for (const QString &name :
         {QStringLiteral("label: ") + refusal,
          QStringLiteral("push button: ") + catalog.qt("QPlatformTheme", "OK")})
        QVERIFY2(boxNames.contains(name), qPrintable(name + u'\n' + boxNames.join(u'\n')));
}

int main(int argc, char **argv)
{
    if (!VirtualDisplay::inTheRunOnTheDisplay())
        return VirtualDisplay::runAgainOnADisplay(argc, argv);
    QCoreApplication app(argc, argv);
    tst_ProgramLanguage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programlanguage.moc"
