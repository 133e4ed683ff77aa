// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "QtMessageBoxes.h"

#include <QApplication>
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

void QtMessageBoxes::showNotice(const QString &text)
{
    if (!m_notice) {
        m_notice = new QMessageBox(QMessageBox::Warning, Title, text, QMessageBox::Ok, m_parent);
        m_notice->setWindowModality(Qt::NonModal);
        m_notice->setAttribute(Qt::WA_DeleteOnClose);
        // Enter still means PTT to the window beside it.
        m_notice->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    m_notice->setText(text);
    // Shown anew, it is announced anew to a screen reader.
    m_notice->show();
    QApplication::beep();
    if (m_parent)
        QApplication::alert(m_parent->window());
}

void QtMessageBoxes::closeNotice()
{
    if (m_notice)
        m_notice->close();
}
