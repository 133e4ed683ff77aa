// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QVariantList>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;
class QTimer;

// The automation link to the rig-control application's service, without ever waiting on
// it: each request is queued and answered by a signal, so a hung service cannot stall the
// thread that keys. Requests go out strictly one at a time in the order they were made
// (a receive never overtakes the transmit before it), and each gets CallTimeoutMs in all.
//
// The bus connection is its own, never the shared session bus: when the bus dies it is
// dropped and the next request connects to the bus anew; when the service leaves, the
// next request looks it up again.
class AsyncAutomationLink : public QObject
{
    Q_OBJECT

public:
    static constexpr int CallTimeoutMs = 1000;

    explicit AsyncAutomationLink(QObject *parent = nullptr);
    ~AsyncAutomationLink() override;

    // The bus to connect to; empty (the default) is the session bus, read from the
    // environment at each connect.
    void setBusAddress(const QString &address) { m_busAddress = address; }

    // Each returns a ticket; delivered() or failed() reports it, in the order asked.
    // Finds the service and its rig command object (at once when already found).
    quint64 lookUp();
    // SendRigCommand with the code for a text that goes to the rig as it stands.
    quint64 sendRigCommand(const QString &text);
    quint64 setRigPtt(int state);

    // For the last unkey at termination only: waiting requests are dropped unreported,
    // then the call is made and waited for until the deadline at most. One in flight is
    // left alone, so the service still sees the calls in order.
    bool sendRigCommandNow(const QString &text, QDeadlineTimer deadline, QString *error);
    bool setRigPttNow(int state, QDeadlineTimer deadline, QString *error);

    // Requests not yet reported, the one in flight included.
    int pendingCount() const { return m_queue.size() + (m_inFlight ? 1 : 0); }
    // The service and its rig command object were found and are not known to be gone.
    bool isLinked() const { return !m_rigLink.isEmpty(); }

signals:
    void delivered(quint64 ticket);
    // error is for the operator: the D-Bus error's text, or why there was no call.
    // unanswered: the call went out and no answer came back, so the service may still
    // carry it out (a frozen one does, once it runs again).
    void failed(quint64 ticket, const QString &error, bool unanswered);
    void linked();
    // The bus or the service went away after the link was made; the next request looks
    // for them again.
    void linkLost(const QString &error);
    // The service has an owner on the bus again after it had none.
    void serviceReturned();

private:
    struct Request
    {
        quint64 ticket = 0;
        // Empty: a look-up only.
        QString method;
        QVariantList arguments;
        // Set: refused before any call, with this reason.
        QString refusal;
    };

    quint64 enqueue(Request request);
    Request rigCommandRequest(const QString &text) const;
    Request rigPttRequest(int state) const;
    bool callNow(const Request &request, QDeadlineTimer deadline, QString *error);

    void scheduleNext();
    void startNext();
    void askForRigLink();
    void rigLinkAnswered(const QDBusMessage &reply);
    void introspectionAnswered(const QDBusMessage &reply);
    void callRigLink();
    void callAnswered(const QDBusMessage &reply);
    // The reason is a copy: it may be the request's own, which goes here.
    void finish(bool ok, QString error = {}, bool unanswered = false);
    void failWith(const QDBusMessage &reply);
    static QString reasonOf(const QDBusMessage &reply);
    template <typename Step> void callAsync(const QDBusMessage &message, Step step);

    bool ensureBus(QString *error);
    void dropBus();
    void checkBus();
    void serviceOwnerChanged(const QString &oldOwner, const QString &newOwner);
    void loseLink(const QString &error);

    QString m_busAddress;
    QString m_busName;
    QDBusConnection m_bus;
    int m_connections = 0;
    QDBusServiceWatcher *m_serviceWatcher = nullptr;
    QTimer *m_busCheck = nullptr;

    QString m_rigLink;
    // The object the service named, until its interface is confirmed.
    QString m_offeredRigLink;

    QQueue<Request> m_queue;
    Request m_current;
    bool m_inFlight = false;
    // The current request's own call to the rig command object has gone out.
    bool m_rigCallSent = false;
    bool m_scheduled = false;
    QDeadlineTimer m_deadline;
    quint64 m_lastTicket = 0;
};
