// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>

// Answers every modal window that opens while it lives: a message box with its first
// button (OK), any other dialog as its close box would. It keeps what each one showed,
// never the window itself, which is gone once answered.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QRect frame;
        // Where the button that answers it lies on the screen.
        QRect button;
        QRect screen;
    };

    explicit ModalAnswerer(QObject *parent = nullptr);

    QList<Seen> seen;

private:
    void look();
};
