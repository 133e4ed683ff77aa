// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int LookEveryMs = 10;
}

ModalAnswerer::ModalAnswerer(QObject *parent) : QObject(parent)
{
    QTimer::singleShot(LookEveryMs, this, &ModalAnswerer::look);
}

void ModalAnswerer::look()
{
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        Seen entry;
        entry.className = QString::fromLatin1(dialog->metaObject()->className());
        entry.title = dialog->windowTitle();
        entry.frame = dialog->frameGeometry();
        if (const QScreen *screen = dialog->screen())
            entry.screen = screen->availableGeometry();
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            entry.text = box->text();
            entry.icon = box->icon();
            const QList<QAbstractButton *> buttons = box->buttons();
            if (!buttons.isEmpty())
                entry.button =
                    QRect(buttons.first()->mapToGlobal(QPoint(0, 0)), buttons.first()->size());
            seen << entry;
            if (!buttons.isEmpty())
                buttons.first()->click();
            else
                box->reject();
        } else {
            seen << entry;
            dialog->reject();
        }
    }
    QTimer::singleShot(LookEveryMs, this, &ModalAnswerer::look);
}
