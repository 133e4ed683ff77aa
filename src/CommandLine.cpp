// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "CommandLine.h"

#include "common/ProgramVersion.h"
#include "core/SettingsStore.h"
#include "core/StoredSettings.h"
#include "footswitch/InputDeviceList.h"
#include "footswitch/PortList.h"
#include "footswitch/RealtimeScheduling.h"
#include "footswitch/UdevRule.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// tr() with the context the translations file these texts under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

const QString Program = QStringLiteral("gorvik");

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

CommandLine::Outcome usageError(const QString &message)
{
    const QString hint = Texts::tr("Try '%1 --help' for more information.").arg(Program);
    print(stderr, QStringLiteral("%1: %2\n%3\n").arg(Program, message, hint));
    return {true, ExitUsage, false};
}

CommandLine::Outcome finish(const QString &text)
{
    print(stdout, text);
    return {true, 0, false};
}

// The options QGuiApplication and QApplication take for themselves (Qt 6.4, xcb).
void addQtOptions(QCommandLineParser &parser)
{
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "icon", "name",
          "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString listPorts()
{
    SettingsStore store;
    return PortList::format(PortList::availablePorts(), PortList::mappedPorts(store),
                            store.fileName(StoredSettingsKeys::Program));
}

CommandLine::Outcome printUdevRule(const QString &device)
{
    QString error;
    const QString rule = UdevRule::forDevice(device, error);
    if (rule.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\n").arg(Program, error));
        return {true, ExitFailure, false};
    }
    return finish(rule);
}

} // namespace

namespace CommandLine {

Outcome process(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform); ours are long options too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser does not wrap the description; these lines fit a terminal of 80 columns.
    parser.setApplicationDescription(
        Texts::tr("Keys a transceiver from a footswitch on a serial port's modem-control\n"
                  "lines or from a USB foot pedal, through a rig-control server over TCP\n"
                  "or a rig-control application's automation service on D-Bus. Without\n"
                  "options it opens its window. Qt's own options, such as -platform and\n"
                  "-style, are taken as well."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Texts::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Texts::tr("Show the version and the licence, and exit."));
    const QCommandLineOption ports(
        QStringLiteral("list-ports"),
        Texts::tr("List the serial ports found, without opening any: each with its stable "
                  "/dev/serial/by-id name, its description and the [Ports] line that gives it a "
                  "port number. Then exit."));
    const QCommandLineOption inputs(
        QStringLiteral("list-inputs"),
        Texts::tr("List the input devices found (USB pedals, keyboards, joysticks), without "
                  "grabbing any: each with its stable /dev/input/by-id name, its name, "
                  "vendor:product and the keys it has. Then exit."));
    const QCommandLineOption udevRule(
        QStringLiteral("udev-rule"),
        Texts::tr("Print the udev rule that lets the user at the screen read the input device "
                  "DEVICE (a pedal), with where to save it. Then exit."),
        QStringLiteral("DEVICE"));
    const QCommandLineOption setup(
        QStringLiteral("setup"),
        Texts::tr("Open the window with the setup over it: the footswitch's port and wiring, "
                  "tested live, and the rig's link and texts."));
    const QCommandLineOption diagnose(
        QStringLiteral("diagnose"),
        Texts::tr("Show how this machine schedules the thread that waits for the footswitch's "
                  "edge: real-time where allowed, else normal. Then exit."));
    parser.addOptions({help, version, ports, inputs, udevRule, diagnose, setup});
    addQtOptions(parser);

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            Texts::tr("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst()));
    // Without a QCoreApplication the usage line cannot know the program's name.
    if (parser.isSet(help))
        return finish(parser.helpText().replace(QStringLiteral("<executable_name>"), Program));
    if (parser.isSet(version))
        return finish(ProgramVersion::text(Program));
    if (parser.isSet(ports))
        return finish(listPorts());
    if (parser.isSet(inputs))
        return finish(InputDeviceList::format(InputDeviceList::devices()));
    if (parser.isSet(diagnose))
        return finish(Texts::tr("The footswitch's edge thread: %1\n")
                          .arg(RealtimeScheduling::describe(RealtimeScheduling::probe())));
    if (parser.isSet(udevRule))
        return printUdevRule(parser.value(udevRule));
    return {false, 0, parser.isSet(QStringLiteral("platform")), parser.isSet(setup)};
}

} // namespace CommandLine
