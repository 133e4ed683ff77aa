// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// The setup's rig test in a program of its own, so that a test can kill it while the rig
// is keyed: it runs one rig test that holds the rig keyed for a minute, with the guard
// given, and says each step on stdout.
//
//   rigtestvictim <guard> tcp <port> <tx text> <rx text>
//   rigtestvictim <guard> bus ptt|command <tx text> <rx text>
//
// The automation link is the session bus of the environment.

#include "setup/RigTest.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

using namespace std::chrono_literals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The deaths the test asks for would leave crash dumps in its working folder.
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);

    const QStringList args = app.arguments();
    RigLinkSettings settings;
    if (args.size() == 6 && args.at(2) == u"tcp") {
        settings.link = LinkMode::Tcp;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = args.at(3);
    } else if (args.size() == 6 && args.at(2) == u"bus") {
        settings.link = LinkMode::Automation;
        settings.autoPtt = args.at(3) == u"ptt";
    } else {
        std::fprintf(stderr, "usage: rigtestvictim <guard> tcp <port>|bus ptt|command <tx> <rx>\n");
        return 2;
    }
    settings.tx = args.at(4);
    settings.rx = args.at(5);

    RigTest test;
    test.setGuardProgram(args.at(1));
    test.setKeyedTime(60s);
    QObject::connect(&test, &RigTest::progress, [](const QString &text) {
        std::fprintf(stdout, "progress %s\n", qUtf8Printable(text));
        std::fflush(stdout);
    });
    QObject::connect(&test, &RigTest::finished, [](bool, const QString &report) {
        std::fprintf(stdout, "finished %s\n", qUtf8Printable(report));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    if (!test.start(settings))
        return 3;
    return app.exec();
}
