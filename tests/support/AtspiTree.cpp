// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "AtspiTree.h"

#include <QJsonArray>

namespace AtspiTree {

QString nameOf(const QJsonObject &object)
{
    return object.value(QStringLiteral("name")).toString();
}

QString roleOf(const QJsonObject &object)
{
    return object.value(QStringLiteral("role")).toString();
}

QStringList statesOf(const QJsonObject &object)
{
    QStringList states;
    for (const QJsonValue &state : object.value(QStringLiteral("states")).toArray())
        states << state.toString();
    return states;
}

QList<QJsonObject> objectsOf(const QJsonObject &window)
{
    QList<QJsonObject> objects;
    for (const QJsonValue &object : window.value(QStringLiteral("objects")).toArray())
        objects << object.toObject();
    return objects;
}

std::optional<QJsonObject> windowWithRole(const QJsonObject &tree, const QString &role)
{
    for (const QJsonValue &window : tree.value(QStringLiteral("windows")).toArray()) {
        if (roleOf(window.toObject()) == role)
            return window.toObject();
    }
    return std::nullopt;
}

} // namespace AtspiTree
