// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// The reference for the start-up and memory figures: a window with one label, built the
// same way as the program; any window that shows text pays for the fonts.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Bare window"));
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(331, 230);
    window.show();
    return app.exec();
}
