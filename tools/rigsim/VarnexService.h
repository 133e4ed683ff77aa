// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "VarnexReplies.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

// The automation service on the session bus, under the name the rig-control
// application uses, so that Gorvik cannot tell the two apart.
class VarnexService : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *ServiceName = "net.corvane.Varnex";

    explicit VarnexService(VarnexReplies::Mode mode, QObject *parent = nullptr);

    // Publishes the objects, then takes the name, so that anyone who sees the name
    // can call at once.
    bool start(QString *error);

private:
    QDBusConnection m_connection;
    VarnexReplies m_replies;
};
