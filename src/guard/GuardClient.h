// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include "GuardProcess.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

// The program's side of the guard: a small process that unkeys the rig when the program
// dies while keyed, however it dies. Tell it how to unkey each link before anything can
// leave the rig keyed, and whether the rig may be keyed now; it does nothing else, and
// never keys. Every call returns at once: a message the guard cannot take yet waits here,
// in order. Lives in one thread, that of its user.
class GuardClient : public QObject
{
    Q_OBJECT

public:
    enum class AutomationUnkey
    {
        // SetRigPTT(0)
        SetRigPtt,
        // SendRigCommand(43, 0, 0, 0, receive text)
        SendRigCommand,
    };
    Q_ENUM(AutomationUnkey)

    explicit GuardClient(QObject *parent = nullptr);
    // The guard ends with this object, unkeying first if it was last told keyed.
    ~GuardClient() override;

    // GuardProcess::defaultProgram() unless set before start().
    void setProgram(const QString &path) { m_program = path; }
    QString program() const { return m_program; }

    // Starts the guard and waits (a few milliseconds) until it is ready. Needs a
    // QCoreApplication; start it before the window, so that it is there before any key.
    bool start(QString *error);
    bool isRunning() const { return m_process.isRunning(); }
    qint64 processId() const { return m_process.processId(); }

    // The TCP link's recipe: the connected socket, passed to the guard once per connection
    // (later calls with the same socket send only the bytes), and the receive bytes as
    // they go on the wire.
    bool setTcpRecipe(int socketDescriptor, const QByteArray &receiveBytes);
    // The guard closes its copy of the socket at once. Call it when the program closes
    // the link or the server does: while the guard holds a copy, the server sees no close.
    bool dropTcpSocket();

    // The automation link's recipe. An empty bus address is the session bus, found as the
    // program finds it; the path is what RigCommands() returned; the text is the receive
    // command text as the link sends it (SendRigCommand only).
    bool setAutomationRecipe(const QString &busAddress, const QString &rigCommandsPath,
                             AutomationUnkey how, const QString &receiveText = {});
    bool dropAutomationRecipe();

    // true before the program sends anything that keys the rig; false once a receive has
    // gone out successfully. A store into a page the guard shares, read only when the
    // program has gone: it wakes nobody.
    bool setKeyed(bool keyed);

    // Why the last call returned false.
    QString errorString() const { return m_error; }

signals:
    // The guard has ended while the program lives; the program carries on without it.
    void lost(const QString &reason);

private:
    enum class Sent
    {
        Done,
        Busy,
        Broken
    };
    struct Pending
    {
        QByteArray bytes;
        // A copy of the socket to pass, closed once passed.
        int descriptor = -1;
    };

    bool post(char kind, const QByteArray &payload, int descriptor = -1);
    void shareKeyedFlag();
    Sent sendNow(const QByteArray &bytes, int descriptor);
    // Sends what waits, as far as the guard takes it now.
    void flush();
    // The same, waiting for room up to timeoutMs: for the last words, at the end.
    void flushWaiting(int timeoutMs);
    void onReadable();
    // Says once that the guard is gone, how it ended where that is known.
    void reportLost(const QString &how);
    void clearPending();
    void stopWatching();
    void stopWatchingEnd();

    GuardProcess m_process;
    QString m_program;
    QSocketNotifier *m_reader = nullptr;
    QSocketNotifier *m_writer = nullptr;
    // Watches for the guard's end once its socket has closed.
    QSocketNotifier *m_ending = nullptr;
    bool m_lostReported = false;
    QList<Pending> m_pending;
    // Shared with the guard; without it, the words say whether the rig is keyed.
    char *m_keyedFlag = nullptr;
    // The socket the guard holds, known by its inode: a new connection may get the same
    // descriptor number.
    bool m_holdsTcp = false;
    quint64 m_tcpDevice = 0;
    quint64 m_tcpInode = 0;
    QString m_error;
};
