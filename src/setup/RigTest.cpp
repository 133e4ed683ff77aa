// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "RigTest.h"

#include "guard/GuardClient.h"
#include "keying/AsyncAutomationLink.h"
#include "keying/CommandEscapes.h"

#include <QDeadlineTimer>

using namespace std::chrono_literals;

namespace {
// A server gets this long to answer: rigctld answers at once, a rig behind a bridge
// within a few characters' time.
constexpr auto ListenTime = 500ms;
constexpr auto ConnectTime = 3s;
// At most this much of an answer is shown.
constexpr qsizetype AnswerShown = 400;
} // namespace

RigTest::RigTest(QObject *parent) : QObject(parent), m_guardProgram(GuardProcess::defaultProgram())
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RigTest::timerFired);
    connect(&m_socket, &QTcpSocket::connected, this, &RigTest::connected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &RigTest::socketFailed);
    connect(&m_socket, &QTcpSocket::readyRead, this,
            [this] { m_answer += m_socket.readAll().left(AnswerShown); });
}

RigTest::~RigTest()
{
    if (m_phase != Phase::Keyed)
        return;
    // Closed under a keyed rig: receive goes out before anything else ends, and nothing is
    // reported any more.
    m_phase = Phase::Idle;
    if (m_settings.link == LinkMode::Tcp) {
        if (m_socket.write(CommandEscapes::decode(m_settings.rx)) >= 0)
            m_guard.unkeyed();
        m_socket.waitForBytesWritten(1000);
        return;
    }
    QString error;
    const QDeadlineTimer deadline(1000);
    const bool released =
        m_settings.autoPtt
            ? m_automation->setRigPttNow(0, deadline, &error)
            : m_automation->sendRigCommandNow(m_settings.rx.trimmed(), deadline, &error);
    if (released)
        m_guard.unkeyed();
    else
        qWarning("Gorvik: the rig test could not unkey the rig: %s", qUtf8Printable(error));
}

void RigTest::setKeyedTime(std::chrono::milliseconds time)
{
    m_keyedTime = time;
}

bool RigTest::start(const RigLinkSettings &settings)
{
    if (isRunning())
        return false;
    m_settings = settings;
    m_answer.clear();
    if (settings.link == LinkMode::Automation) {
        startGuard();
        runAutomation();
        return true;
    }
    bool numberOk = false;
    const uint port = settings.port.trimmed().toUInt(&numberOk);
    if (settings.host.trimmed().isEmpty() || !numberOk || port == 0 || port > 65535) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                finish(false, tr("Give the server's address and a port number from 1 to 65535."));
            },
            Qt::QueuedConnection);
        m_phase = Phase::Listening;
        return true;
    }
    startGuard();
    m_phase = Phase::Connecting;
    emit progress(tr("Connecting to %1:%2\u2026").arg(settings.host.trimmed()).arg(port));
    m_socket.connectToHost(settings.host.trimmed(), quint16(port));
    m_timer.start(ConnectTime);
    return true;
}

void RigTest::connected()
{
    if (m_phase != Phase::Connecting)
        return;
    m_guard.tcpConnected(int(m_socket.socketDescriptor()));
    m_guard.keying();
    m_socket.write(CommandEscapes::decode(m_settings.tx));
    m_phase = Phase::Keyed;
    emit progress(tr("Transmitting: the transmit text went out."));
    m_timer.start(m_keyedTime);
}

void RigTest::timerFired()
{
    switch (m_phase) {
    case Phase::Connecting:
        m_socket.abort();
        finish(false, tr("Nothing answered at %1:%2. Is the server or bridge running there?")
                          .arg(m_settings.host.trimmed(), m_settings.port.trimmed()));
        return;
    case Phase::Keyed:
        unkey();
        return;
    case Phase::Listening:
        break;
    case Phase::Idle:
        return;
    }
    m_guard.tcpClosing();
    m_socket.disconnectFromHost();
    const QString sent =
        tr("Keyed for %1 s, then unkeyed.").arg(double(m_keyedTime.count()) / 1000);
    if (m_answer.isEmpty()) {
        finish(true, sent + u' ' +
                         tr("The server answered nothing (a bridge passes on only what the rig "
                            "says; many rigs say nothing to these commands)."));
        return;
    }
    finish(true, sent + u' ' + tr("The server answered: %1").arg(readable(m_answer)));
}

void RigTest::unkey()
{
    if (m_settings.link == LinkMode::Automation) {
        m_phase = Phase::Listening;
        m_unkeyTicket = callAutomation(false);
        return;
    }
    if (m_socket.write(CommandEscapes::decode(m_settings.rx)) >= 0)
        m_guard.unkeyed();
    m_phase = Phase::Listening;
    m_timer.start(ListenTime);
}

void RigTest::socketFailed()
{
    if (m_phase == Phase::Idle)
        return;
    if (m_phase == Phase::Listening && m_socket.error() == QAbstractSocket::RemoteHostClosedError)
        return;
    const bool keyed = m_phase == Phase::Keyed;
    m_timer.stop();
    QString report =
        tr("The connection to %1:%2 failed: %3.")
            .arg(m_settings.host.trimmed(), m_settings.port.trimmed(), m_socket.errorString());
    if (keyed)
        report += u' ' + tr("The rig may still be transmitting: check it now.");
    m_guard.tcpClosing();
    m_socket.abort();
    finish(false, report);
}

void RigTest::runAutomation()
{
    m_automation = std::make_unique<AsyncAutomationLink>();
    connect(m_automation.get(), &AsyncAutomationLink::delivered, this,
            &RigTest::automationDelivered);
    connect(m_automation.get(), &AsyncAutomationLink::failed, this, &RigTest::automationFailed);
    connect(m_automation.get(), &AsyncAutomationLink::linked, this, [this] {
        m_guard.automationFound(m_automation->busAddress(), m_automation->rigLink());
    });
    m_phase = Phase::Connecting;
    emit progress(tr("Calling the automation service\u2026"));
    m_keyTicket = callAutomation(true);
}

quint64 RigTest::callAutomation(bool keyed)
{
    if (keyed)
        m_guard.keying();
    if (m_settings.autoPtt)
        return m_automation->setRigPtt(keyed ? 1 : 0);
    return m_automation->sendRigCommand((keyed ? m_settings.tx : m_settings.rx).trimmed());
}

void RigTest::automationDelivered(quint64 ticket)
{
    if (ticket == m_keyTicket && m_phase == Phase::Connecting) {
        m_phase = Phase::Keyed;
        emit progress(tr("Transmitting: the automation service took the transmit call."));
        m_timer.start(m_keyedTime);
    } else if (ticket == m_unkeyTicket && m_phase == Phase::Listening) {
        m_guard.unkeyed();
        finish(true, tr("Keyed for %1 s, then unkeyed. The automation service took both calls.")
                         .arg(double(m_keyedTime.count()) / 1000));
    }
}

void RigTest::automationFailed(quint64 ticket, const QString &error, bool unanswered)
{
    if (ticket == m_keyTicket && m_phase == Phase::Connecting) {
        if (!unanswered) {
            finish(false, error);
            return;
        }
        // Unanswered, the call may still key the rig: receive follows it at once.
        emit progress(tr("The transmit call got no answer (%1); receive follows.").arg(error));
        m_phase = Phase::Listening;
        m_unkeyTicket = callAutomation(false);
    } else if (ticket == m_unkeyTicket && m_phase == Phase::Listening) {
        finish(false, tr("The receive call failed: %1 The rig may still be transmitting: check "
                         "it now.")
                          .arg(error));
    }
}

void RigTest::finish(bool succeeded, const QString &report)
{
    m_timer.stop();
    m_phase = Phase::Idle;
    endGuard();
    emit finished(succeeded, report);
}

void RigTest::startGuard()
{
    // Each test has a guard of its own: the keyer's guard watches the keyer's link only.
    m_guardClient = std::make_unique<GuardClient>();
    m_guardClient->setProgram(m_guardProgram);
    QString error;
    if (!m_guardClient->start(&error)) {
        qWarning("Gorvik: the rig test runs without a guard: %s", qUtf8Printable(error));
        m_guardClient.reset();
    }
    m_guard.setClient(m_guardClient.get());
    m_guard.setLink(m_settings.link);
    m_guard.setReceive(m_settings.rx, m_settings.autoPtt);
}

void RigTest::endGuard()
{
    // Told keyed still, the guard unkeys as it ends: a second try where the test's own
    // receive failed.
    m_guardClient.reset();
}

QString RigTest::readable(const QByteArray &bytes)
{
    QString text;
    for (const char byte : bytes) {
        const auto value = uchar(byte);
        if (value >= 0x20 && value < 0x7f && value != '\\')
            text += QLatin1Char(byte);
        else
            text += QStringLiteral("\\x%1").arg(value, 2, 16, QLatin1Char('0'));
    }
    return text;
}
