// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "core/MessageBoxes.h"

#include <QStringList>

// Answers every box at once and remembers what it said, the notices too.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    void critical(const QString &text) override { criticals << text; }
    bool criticalOfferingSetup(const QString &text) override
    {
        criticals << text;
        setupOffers << text;
        return setupAnswer;
    }
    void information(const QString &text) override { informations << text; }
    std::optional<int> choose(const QString &text, const QStringList &items) override
    {
        choices << text;
        offered << items;
        return chooseAnswer;
    }
    void showNotice(const QString &text) override
    {
        notices << text;
        notice = text;
    }
    void closeNotice() override { notice.clear(); }

    QStringList criticals;
    // The criticals that offered the setup, and whether the operator takes it.
    QStringList setupOffers;
    bool setupAnswer = false;
    QStringList informations;
    QStringList choices;
    QList<QStringList> offered;
    // Every notice shown, and the one on show now (empty: none).
    QStringList notices;
    QString notice;
    // What the operator picks when asked to choose; nothing means Cancel.
    std::optional<int> chooseAnswer;
};
