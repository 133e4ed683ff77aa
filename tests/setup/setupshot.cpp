// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// The setup dialog as the README shows it: on a virtual footswitch wired to CTS from RTS,
// the wiring found by Detect and the switch held down. It stays up until it is asked to end
// (SIGTERM), for scripts/screenshot.sh to take the picture.

#include "FixedPortDirectory.h"
#include "VirtualFootswitch.h"
#include "WindowStation.h"
#include "common/TerminationSignals.h"
#include "setup/SetupDialog.h"
#include "ui_SetupDialog.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

bool detect(Ui::SetupDialog &form)
{
    form.detectButton->click();
    return QTest::qWaitFor([&form] { return form.detectButton->isEnabled(); }, 10000);
}

} // namespace

int main(int argc, char *argv[])
{
    // The modem lines come from the preload, which must be there from the start.
    if (!VirtualFootswitch::preloadActive()) {
        qputenv("LD_PRELOAD", QFile::encodeName(VirtualFootswitch::preloadPath()));
        ::execv("/proc/self/exe", argv);
        std::perror("setupshot");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gorvik"));
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, &QApplication::quit);
    QString error;
    if (!termination.install(&error))
        qWarning("setupshot: %s", qUtf8Printable(error));

    VirtualFootswitch footswitch;
    if (!footswitch.create(&error)) {
        qWarning("setupshot: %s", qUtf8Printable(error));
        return 1;
    }
    WindowStation station("COMPORT=3\nLINK=1\nTCPIP=127.0.0.1\nTCPPORT=4532\n",
                          WindowStation::LoadLater);
    footswitch.mapPort(station.env.configFolder(), 3);
    footswitch.setWiring(VirtualFootswitch::Input::Cts, VirtualFootswitch::Output::Rts, false);
    FixedPortDirectory ports;
    ports.listed = {ListedPort{footswitch.devicePath(), QString(),
                               QStringLiteral("FT232R USB UART (FTDI)"), QString(), QString()}};
    station.window->setPortDirectory(&ports);
    station.load();
    station.window->openSetup();
    SetupDialog *dialog = station.window->setupDialog();
    if (!dialog)
        return 1;
    dialog->setSettleTime(std::chrono::milliseconds(1));
    footswitch.press();
    if (!detect(dialog->form()))
        return 1;
    footswitch.release();
    if (!detect(dialog->form()))
        return 1;
    footswitch.press();
    std::puts("ready");
    std::fflush(stdout);
    const int status = QApplication::exec();
    station.window.reset();
    return status;
}
