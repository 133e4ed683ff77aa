// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/MessageBoxes.h"

class QWidget;

// The boxes as the operator sees them: modal, over the main window.
class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QWidget *parent = nullptr) : m_parent(parent) {}
    void critical(const QString &text) override;
    bool criticalOfferingSetup(const QString &text) override;
    void information(const QString &text) override;
    std::optional<int> choose(const QString &text, const QStringList &items) override;

private:
    QWidget *m_parent;
};
