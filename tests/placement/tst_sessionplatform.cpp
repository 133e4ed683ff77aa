// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ScopedEnvironment.h"
#include "placement/SessionPlatform.h"

#include <QTest>

class tst_SessionPlatform : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
    void apply_data();
    void apply();
};

void tst_SessionPlatform::choose_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("x11Display");
    QTest::addColumn<bool>("platformGiven");
    QTest::addColumn<QByteArray>("chosen");

    const QByteArray none;
    QTest::newRow("X11 session") << none << QByteArray("x11") << none << QByteArray(":0") << false
                                 << none;
    QTest::newRow("Wayland with XWayland")
        << none << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << false
        << QByteArray("xcb");
    QTest::newRow("Wayland display, no session type")
        << none << none << QByteArray("wayland-0") << QByteArray(":1") << false
        << QByteArray("xcb");
    QTest::newRow("Wayland session type, no Wayland display")
        << none << QByteArray("wayland") << none << QByteArray(":1") << false << QByteArray("xcb");
    QTest::newRow("pure Wayland") << none << QByteArray("wayland") << QByteArray("wayland-0")
                                  << none << false << none;
    QTest::newRow("operator chose Wayland")
        << QByteArray("wayland") << QByteArray("wayland") << QByteArray("wayland-0")
        << QByteArray(":0") << false << none;
    QTest::newRow("operator chose offscreen")
        << QByteArray("offscreen") << QByteArray("wayland") << QByteArray("wayland-0")
        << QByteArray(":0") << false << none;
    QTest::newRow("empty QT_QPA_PLATFORM chooses nothing")
        << QByteArray("") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << false << QByteArray("xcb");
    QTest::newRow("-platform on the command line")
        << none << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << true
        << none;
    QTest::newRow("console, no display")
        << none << QByteArray("tty") << none << none << false << none;
}

void tst_SessionPlatform::choose()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, x11Display);
    QFETCH(bool, platformGiven);
    QFETCH(QByteArray, chosen);

    SessionPlatform::Session session;
    session.qpaPlatform = qpaPlatform;
    session.sessionType = sessionType;
    session.waylandDisplay = waylandDisplay;
    session.x11Display = x11Display;
    session.platformGiven = platformGiven;
    QCOMPARE(SessionPlatform::choose(session), chosen);
}

void tst_SessionPlatform::apply_data()
{
    QTest::addColumn<bool>("qpaSet");
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("unset becomes xcb") << false << QByteArray() << QByteArray("xcb");
    QTest::newRow("operator's offscreen stays")
        << true << QByteArray("offscreen") << QByteArray("offscreen");
}

// The program's real path: the environment as the program finds it, under a Wayland
// session with XWayland.
void tst_SessionPlatform::apply()
{
    QFETCH(bool, qpaSet);
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, expected);

    ScopedEnvironment qpa("QT_QPA_PLATFORM");
    if (qpaSet)
        qpa.set(qpaPlatform);
    else
        qpa.unset();
    ScopedEnvironment sessionType("XDG_SESSION_TYPE", "wayland");
    ScopedEnvironment wayland("WAYLAND_DISPLAY", "wayland-0");
    ScopedEnvironment display("DISPLAY", ":0");

    SessionPlatform::apply(false);
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
}

QTEST_GUILESS_MAIN(tst_SessionPlatform)
#include "tst_sessionplatform.moc"
