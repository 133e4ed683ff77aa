// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's message boxes, all titled "Gorvik", and its one notice that does not wait
// for an answer. Tests put their own answers here.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // An error the operator must see: critical icon, OK.
    virtual void critical(const QString &text) = 0;
    // The same for an error of the port, its wiring or the settings file, with a button
    // "Setup…" beside OK: true when the operator chose it.
    virtual bool criticalOfferingSetup(const QString &text)
    {
        critical(text);
        return false;
    }
    // Information icon, OK and Cancel; either just closes it.
    virtual void information(const QString &text) = 0;
    // The text and a list to choose from, OK and Cancel: the index chosen, or nothing.
    virtual std::optional<int> choose(const QString &text, const QStringList &items) = 0;
    // What the operator at the rig must know while the program carries on: shown at once,
    // waiting for nobody; a later call replaces the text of the one on show.
    virtual void showNotice(const QString &text) = 0;
    // The notice goes away: what it told has been put right.
    virtual void closeNotice() = 0;
};
