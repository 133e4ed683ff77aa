#pragma once

#include "core/MessageBoxes.h"

#include <QStringList>

// Answers every box at once and remembers what it said.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    void critical(const QString &text) override { criticals << text; }
    void information(const QString &text) override { informations << text; }

    QStringList criticals;
    QStringList informations;
};
