// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "PortChoices.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// tr() with the context the translations file these texts under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PortChoices)
};

QString canonical(const QString &path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

} // namespace

namespace PortChoices {

QList<PortChoiceItem> choices(const QList<ListedPort> &ports, const QList<MappedPort> &mapped,
                              qint16 currentNumber, const QString &currentDevice)
{
    QList<PortChoiceItem> items;
    const QList<PortChoice> numbers = PortList::choosePortNumbers(ports, mapped);
    bool currentListed = false;
    for (qsizetype i = 0; i < ports.size() && i < numbers.size(); ++i) {
        const ListedPort &port = ports.at(i);
        const PortChoice &choice = numbers.at(i);
        PortChoiceItem item;
        item.number = qint16(choice.number);
        item.device = port.stableName.isEmpty() ? port.device : port.stableName;
        item.needsMapping = choice.kind == PortChoice::Kind::Suggested;
        item.label =
            port.description.isEmpty()
                ? Texts::tr("COM%1: %2").arg(item.number).arg(item.device)
                : Texts::tr("COM%1: %2 (%3)").arg(item.number).arg(item.device, port.description);
        currentListed = currentListed ||
                        (item.number == currentNumber && sameDevice(item.device, currentDevice));
        items << item;
    }
    if (!currentListed) {
        PortChoiceItem current;
        current.number = currentNumber;
        current.device = currentDevice;
        current.exists = QFileInfo::exists(currentDevice);
        current.label =
            current.exists
                ? Texts::tr("COM%1: %2").arg(currentNumber).arg(currentDevice)
                : Texts::tr("COM%1: %2 (not found)").arg(currentNumber).arg(currentDevice);
        items.prepend(current);
    }
    return items;
}

int indexOf(const QList<PortChoiceItem> &choices, qint16 number)
{
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices.at(i).number == number)
            return int(i);
    }
    return -1;
}

bool sameDevice(const QString &a, const QString &b)
{
    return !a.isEmpty() && !b.isEmpty() && canonical(a) == canonical(b);
}

} // namespace PortChoices
