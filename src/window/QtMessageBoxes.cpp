// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "QtMessageBoxes.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QString Title = QStringLiteral("Gorvik");
}

void QtMessageBoxes::critical(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, Title, text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtMessageBoxes::criticalOfferingSetup(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, Title, text, QMessageBox::Ok, m_parent);
    QPushButton *setup = box.addButton(QCoreApplication::translate("QtMessageBoxes", "Setup\u2026"),
                                       QMessageBox::ActionRole);
    box.exec();
    return box.clickedButton() == setup;
}

void QtMessageBoxes::information(const QString &text)
{
    QMessageBox box(QMessageBox::Information, Title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    m_parent);
    box.exec();
}

std::optional<int> QtMessageBoxes::choose(const QString &text, const QStringList &items)
{
    bool chosen = false;
    const QString item = QInputDialog::getItem(m_parent, Title, text, items, 0, false, &chosen);
    if (!chosen)
        return std::nullopt;
    return int(items.indexOf(item));
}
