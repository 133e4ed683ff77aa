// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/MessageBoxes.h"

#include <QMessageBox>
#include <QPointer>

// The boxes as the operator sees them: modal, over the main window. The notice is a box
// too, but one that waits for nobody: it stays over the window, which an operator keeps in
// sight beside the rig, until it is put right or closed, and it asks for attention (a beep,
// the window's entry in the task bar) without taking the keyboard from the window.
class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QWidget *parent = nullptr) : m_parent(parent) {}
    void critical(const QString &text) override;
    bool criticalOfferingSetup(const QString &text) override;
    void information(const QString &text) override;
    std::optional<int> choose(const QString &text, const QStringList &items) override;
    void showNotice(const QString &text) override;
    void closeNotice() override;

private:
    QWidget *m_parent;
    QPointer<QMessageBox> m_notice;
};
