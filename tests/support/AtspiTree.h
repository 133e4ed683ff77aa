// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

// Reading what AtspiProbe reports: an object's name, role and states, a window's objects.
namespace AtspiTree {

QString nameOf(const QJsonObject &object);
QString roleOf(const QJsonObject &object);
QStringList statesOf(const QJsonObject &object);
QList<QJsonObject> objectsOf(const QJsonObject &window);
// The first showing window of the tree with the role ("filler", "dialog", "alert").
std::optional<QJsonObject> windowWithRole(const QJsonObject &tree, const QString &role);

} // namespace AtspiTree
