// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// The reference for the idle figure: the program's design with nothing else, a window and
// a 100 ms timer that reads DSR from the serial port named by the first argument, built
// the same way as the program.
#include <QApplication>
#include <QLabel>
#include <QSerialPort>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QSerialPort port(QString::fromLocal8Bit(argv[1]));
    if (!port.open(QIODevice::ReadWrite) || !port.setDataTerminalReady(true) ||
        !port.setRequestToSend(false))
        return 1;

    QLabel window(QStringLiteral("released"));
    window.setWindowTitle(QStringLiteral("Bare poller"));
    window.resize(331, 230);
    window.show();

    bool pressed = false;
    QTimer tick;
    tick.setInterval(100);
    QObject::connect(&tick, &QTimer::timeout, &window, [&] {
        const bool now = port.pinoutSignals() & QSerialPort::DataSetReadySignal;
        if (now != pressed)
            window.setText(now ? QStringLiteral("pressed") : QStringLiteral("released"));
        pressed = now;
    });
    tick.start();
    return app.exec();
}
