// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "RigsimLog.h"
#include "TcpCommandPort.h"
#include "VarnexService.h"
#include "common/ProgramVersion.h"
#include "common/TerminationSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>

#include <cstdio>
#include <memory>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

int fail(const QString &message, int status = ExitFailure)
{
    std::fprintf(stderr, "rigsim: %s\n", qUtf8Printable(message));
    std::fflush(stderr);
    return status;
}

bool parseHost(const QString &text, QHostAddress *host)
{
    if (text == QLatin1String("localhost")) {
        *host = QHostAddress(QHostAddress::LocalHost);
        return true;
    }
    return host->setAddress(text);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rigsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Station simulator for trying Gorvik without a rig. It offers the rig "
                       "automation service (net.corvane.Varnex) on the D-Bus session bus and a "
                       "TCP command port, and prints every command it receives on stdout, one "
                       "line each, after the CLOCK_MONOTONIC time in seconds."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        QStringLiteral("Show the version and the licence, and exit."));
    const QCommandLineOption hostOption(
        QStringLiteral("tcp-host"), QStringLiteral("Address the TCP port listens on (127.0.0.1)."),
        QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(
        QStringLiteral("tcp-port"),
        QStringLiteral("TCP port to listen on (9200); 0 lets the system pick one."),
        QStringLiteral("N"), QStringLiteral("9200"));
    const QCommandLineOption noTcpOption(QStringLiteral("no-tcp"),
                                         QStringLiteral("Do not offer the TCP port."));
    const QCommandLineOption noDbusOption(QStringLiteral("no-dbus"),
                                          QStringLiteral("Do not offer the D-Bus service."));
    const QCommandLineOption failOption(
        QStringLiteral("fail"),
        QStringLiteral("Answer every D-Bus call with the error "
                       "net.corvane.Varnex.Error.Failed (\"rig not responding\")."));
    const QCommandLineOption hangOption(QStringLiteral("hang"),
                                        QStringLiteral("Never answer any D-Bus call."));
    parser.addOptions(
        {versionOption, hostOption, portOption, noTcpOption, noDbusOption, failOption, hangOption});

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText() + QStringLiteral(" (see --help)"), ExitUsage);
    if (parser.isSet(helpOption))
        parser.showHelp(0);
    if (parser.isSet(versionOption)) {
        std::fputs(qUtf8Printable(ProgramVersion::text(QStringLiteral("rigsim"))), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1 (see --help)")
                        .arg(parser.positionalArguments().constFirst()),
                    ExitUsage);
    if (parser.isSet(failOption) && parser.isSet(hangOption))
        return fail(QStringLiteral("--fail and --hang cannot be used together"), ExitUsage);

    QHostAddress host;
    if (!parseHost(parser.value(hostOption), &host))
        return fail(
            QStringLiteral("--tcp-host: %1 is not an IP address").arg(parser.value(hostOption)),
            ExitUsage);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535)
        return fail(QStringLiteral("--tcp-port: %1 is not a port number (0 to 65535)")
                        .arg(parser.value(portOption)),
                    ExitUsage);

    QString error;
    TerminationSignals quitOnSignals;
    QObject::connect(&quitOnSignals, &TerminationSignals::received, &app, &QCoreApplication::quit);
    if (!quitOnSignals.install(&error))
        return fail(error);

    VarnexReplies::Mode mode = VarnexReplies::Mode::Answer;
    if (parser.isSet(failOption))
        mode = VarnexReplies::Mode::Fail;
    else if (parser.isSet(hangOption))
        mode = VarnexReplies::Mode::Hang;

    std::unique_ptr<VarnexService> service;
    if (!parser.isSet(noDbusOption)) {
        service = std::make_unique<VarnexService>(mode);
        if (!service->start(&error))
            return fail(error);
    }

    std::unique_ptr<TcpCommandPort> tcp;
    if (!parser.isSet(noTcpOption)) {
        tcp = std::make_unique<TcpCommandPort>();
        if (!tcp->listen(host, static_cast<quint16>(port), &error))
            return fail(error);
    }

    RigsimLog::write("ready tcp=" + (tcp ? tcp->endpoint() : QByteArray("off")) +
                     " dbus=" + (service ? QByteArray(VarnexService::ServiceName) : "off"));
    return QCoreApplication::exec();
}
