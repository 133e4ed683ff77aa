// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TestEnvironment.h"
#include "VirtualFootswitch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

using Pins = QSerialPort::PinoutSignals;

namespace {

bool openPort(QSerialPort &port, const QString &device)
{
    port.setPortName(device);
    return port.open(QIODevice::ReadWrite) && port.setBaudRate(QSerialPort::Baud9600) &&
           port.setDataBits(QSerialPort::Data8) && port.setParity(QSerialPort::NoParity) &&
           port.setStopBits(QSerialPort::OneStop) &&
           port.setFlowControl(QSerialPort::NoFlowControl);
}

QStringList texts(const QList<ModemEvent> &events)
{
    QStringList result;
    for (const ModemEvent &event : events)
        result << event.text();
    return result;
}

QList<ModemEvent> withoutReads(const QList<ModemEvent> &events)
{
    QList<ModemEvent> result;
    for (const ModemEvent &event : events) {
        if (event.kind != ModemEvent::DsrRead)
            result << event;
    }
    return result;
}

// Runs the probe to its end; its first output line, or why it did not run.
QString runProbe(const QStringList &environment, const QStringList &arguments)
{
    QProcess probe;
    probe.setEnvironment(environment);
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.start(QStringLiteral(MODEMPROBE_PATH), arguments);
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished(5000);
        return QStringLiteral("probe did not finish: ") + probe.errorString();
    }
    return QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
}

// A pseudo-terminal pair that nobody registered.
struct BarePty
{
    int master = -1;
    int slave = -1;

    bool open()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char name[128] = {};
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
            ::ptsname_r(master, name, sizeof name) != 0)
            return false;
        slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        return slave >= 0;
    }
    ~BarePty()
    {
        if (slave >= 0)
            ::close(slave);
        if (master >= 0)
            ::close(master);
    }
};

// One TIOCMIWAIT (for DSR unless told) on a thread of its own, as a program's edge waiter
// makes it.
class EdgeWait
{
public:
    explicit EdgeWait(int fd, int mask = TIOCM_DSR)
        : m_thread([this, fd, mask] {
              const int result = ::ioctl(fd, TIOCMIWAIT, static_cast<unsigned long>(mask));
              m_error.store(result == 0 ? 0 : errno);
              m_done.store(true);
          })
    {
    }
    ~EdgeWait() { m_thread.join(); }

    bool done() const { return m_done.load(); }
    // 0 when the wait saw a change, else its errno.
    int error() const { return m_error.load(); }
    pthread_t handle() { return m_thread.native_handle(); }

private:
    std::atomic<bool> m_done{false};
    std::atomic<int> m_error{-1};
    std::thread m_thread;
};

void doNothing(int)
{
}

using Input = VirtualFootswitch::Input;
using Output = VirtualFootswitch::Output;

struct InputLineCase
{
    const char *name;
    Input input;
    int bit;
    QSerialPort::PinoutSignal signal;
};

const InputLineCase InputLines[] = {
    {"DSR", Input::Dsr, TIOCM_DSR, QSerialPort::DataSetReadySignal},
    {"CTS", Input::Cts, TIOCM_CTS, QSerialPort::ClearToSendSignal},
    {"DCD", Input::Dcd, TIOCM_CD, QSerialPort::DataCarrierDetectSignal},
    {"RI", Input::Ri, TIOCM_RI, QSerialPort::RingIndicatorSignal},
};

// How many times this process has the footswitch's state mapped.
int mappingsOf(const QString &folder)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return int(maps.readAll().count(QFile::encodeName(folder)));
}

} // namespace

class tst_VirtualFootswitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openRaisesBothLinesSoTheReleasedSwitchReadsPressed();
    void dsrFollowsTheWiring_data();
    void dsrFollowsTheWiring();
    void anyInputFollowsItsWiring_data();
    void anyInputFollowsItsWiring();
    void edgeWaitWakesForTheWiredLine_data();
    void edgeWaitWakesForTheWiredLine();
    void logHoldsOpenLineChangesAndReadsInOrder();
    void unregisteredPseudoTerminalKeepsItsBareBehaviour();
    void twoFootswitchesAreIndependent();
    void hangUpEndsThePortWithAnError();
    void edgeWaitEnds_data();
    void edgeWaitEnds();
    void edgeWaitIgnoresChangesThatLeaveDsrAlone();
    void edgeWaitRefusedOnRequest();
    void bounceIsABurstEndingInTheNewPosition();
    void stateIsMappedOncePerDescriptor();
    void childProcessSeesTheSameSwitch_data();
    void childProcessSeesTheSameSwitch();
    void childWithoutThePreloadSeesABarePseudoTerminal();
    void mapPortKeepsTheRestOfTheFile_data();
    void mapPortKeepsTheRestOfTheFile();
    void lastFootswitchTakesTheStateFolderAlong();
};

void tst_VirtualFootswitch::initTestCase()
{
    QVERIFY2(
        VirtualFootswitch::preloadActive(),
        qPrintable(QStringLiteral("LD_PRELOAD must name ") + VirtualFootswitch::preloadPath()));
    QVERIFY(QFile::exists(VirtualFootswitch::preloadPath()));
    QVERIFY(!qEnvironmentVariableIsSet(qPrintable(VirtualFootswitch::stateFolderVariable())));
}

void tst_VirtualFootswitch::openRaisesBothLinesSoTheReleasedSwitchReadsPressed()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    QVERIFY(footswitch.devicePath().startsWith(QLatin1String("/dev/pts/")));
    QVERIFY(!footswitch.dtr());
    QVERIFY(!footswitch.rts());

    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));
    QVERIFY(footswitch.dtr());
    QVERIFY(footswitch.rts());
    QVERIFY(!footswitch.isPressed());
    QCOMPARE(port.pinoutSignals(),
             Pins(QSerialPort::DataTerminalReadySignal | QSerialPort::RequestToSendSignal |
                  QSerialPort::DataSetReadySignal));
    QVERIFY(port.isDataTerminalReady());
    QVERIFY(port.isRequestToSend());
}

void tst_VirtualFootswitch::dsrFollowsTheWiring_data()
{
    QTest::addColumn<bool>("dtr");
    QTest::addColumn<bool>("rts");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("dsr");

    // clang-format off
    QTest::newRow("program's levels, released") << true << false << false << false;
    QTest::newRow("program's levels, pressed") << true << false << true << true;
    QTest::newRow("both low, pressed") << false << false << true << false;
    QTest::newRow("both low, released") << false << false << false << false;
    QTest::newRow("lines swapped, released") << false << true << false << true;
    QTest::newRow("lines swapped, pressed") << false << true << true << false;
    QTest::newRow("both high, released") << true << true << false << true;
    QTest::newRow("both high, pressed") << true << true << true << true;
    // clang-format on
}

void tst_VirtualFootswitch::dsrFollowsTheWiring()
{
    QFETCH(bool, dtr);
    QFETCH(bool, rts);
    QFETCH(bool, pressed);
    QFETCH(bool, dsr);

    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));
    QVERIFY(port.setDataTerminalReady(dtr));
    QVERIFY(port.setRequestToSend(rts));
    QCOMPARE(footswitch.dtr(), dtr);
    QCOMPARE(footswitch.rts(), rts);

    // From the other position first, so that a level read once and kept would show.
    footswitch.setPressed(!pressed);
    port.pinoutSignals();
    footswitch.setPressed(pressed);
    const int readsBefore = footswitch.dsrReads();

    Pins expected;
    if (dtr)
        expected |= QSerialPort::DataTerminalReadySignal;
    if (rts)
        expected |= QSerialPort::RequestToSendSignal;
    if (dsr)
        expected |= QSerialPort::DataSetReadySignal;
    QCOMPARE(port.pinoutSignals(), expected);
    QCOMPARE(port.error(), QSerialPort::NoError);
    // QSerialPort folds LE into DSR, so only the raw bits show that no other line is on.
    int bits = 0;
    QCOMPARE(::ioctl(port.handle(), TIOCMGET, &bits), 0);
    QCOMPARE(bits, (dtr ? TIOCM_DTR : 0) | (rts ? TIOCM_RTS : 0) | (dsr ? TIOCM_DSR : 0));
    QCOMPARE(footswitch.dsr(), dsr);
    QCOMPARE(footswitch.dsrReads(), readsBefore + 2);
    QCOMPARE(footswitch.events().constLast().text(), QStringLiteral("dsr %1").arg(int(dsr)));
}

void tst_VirtualFootswitch::anyInputFollowsItsWiring_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("rtsFeeds");
    QTest::addColumn<bool>("activeLow");

    for (const InputLineCase &line : InputLines) {
        for (const bool rtsFeeds : {false, true}) {
            for (const bool activeLow : {false, true}) {
                QTest::addRow("%s from %s, active %s", line.name, rtsFeeds ? "RTS" : "DTR",
                              activeLow ? "low" : "high")
                    << int(line.input) << line.bit << int(line.signal) << rtsFeeds << activeLow;
            }
        }
    }
}

void tst_VirtualFootswitch::anyInputFollowsItsWiring()
{
    QFETCH(int, input);
    QFETCH(int, bit);
    QFETCH(int, signal);
    QFETCH(bool, rtsFeeds);
    QFETCH(bool, activeLow);

    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    footswitch.setWiring(Input(input), rtsFeeds ? Output::Rts : Output::Dtr, activeLow);
    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));

    // Both outputs high after the open: one position of the switch reads wrong.
    footswitch.setPressed(activeLow);
    QVERIFY(port.pinoutSignals() & QSerialPort::PinoutSignal(signal));

    // The source raised and the other output lowered, as the program leaves them.
    QVERIFY(port.setDataTerminalReady(!rtsFeeds));
    QVERIFY(port.setRequestToSend(rtsFeeds));
    const int source = rtsFeeds ? TIOCM_RTS : TIOCM_DTR;
    for (const bool pressed : {false, true, false}) {
        footswitch.setPressed(pressed);
        const bool asserted = pressed != activeLow;
        int bits = 0;
        QCOMPARE(::ioctl(port.handle(), TIOCMGET, &bits), 0);
        QCOMPARE(bits, source | (asserted ? bit : 0));
        QCOMPARE(bool(port.pinoutSignals() & QSerialPort::PinoutSignal(signal)), asserted);
        QCOMPARE(footswitch.dsr(), asserted);
    }
}

void tst_VirtualFootswitch::edgeWaitWakesForTheWiredLine_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("activeLow");
    QTest::addColumn<bool>("pressWakes");

    for (const InputLineCase &line : InputLines) {
        for (const bool activeLow : {false, true}) {
            // RI wakes a wait only when it falls.
            const bool pressWakes = line.input != Input::Ri || activeLow;
            QTest::addRow("%s, active %s", line.name, activeLow ? "low" : "high")
                << int(line.input) << line.bit << activeLow << pressWakes;
        }
    }
}

void tst_VirtualFootswitch::edgeWaitWakesForTheWiredLine()
{
    QFETCH(int, input);
    QFETCH(int, bit);
    QFETCH(bool, activeLow);
    QFETCH(bool, pressWakes);

    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    footswitch.setWiring(Input(input), Output::Dtr, activeLow);
    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));
    QVERIFY(port.setRequestToSend(false));

    {
        EdgeWait wait(port.handle(), bit);
        QTRY_COMPARE(footswitch.edgeWaiters(), 1);
        footswitch.press();
        if (!pressWakes) {
            QTest::qWait(50);
            QVERIFY(!wait.done());
            footswitch.release();
        }
        QTRY_VERIFY(wait.done());
        QCOMPARE(wait.error(), 0);
    }
    footswitch.release();

    // A wait on any other line sleeps through the switch.
    const int other = bit == TIOCM_CTS ? TIOCM_DSR : TIOCM_CTS;
    EdgeWait wait(port.handle(), other);
    QTRY_COMPARE(footswitch.edgeWaiters(), 1);
    footswitch.press();
    footswitch.release();
    QTest::qWait(50);
    QVERIFY(!wait.done());
    footswitch.hangUp();
    QTRY_VERIFY(wait.done());
    QCOMPARE(wait.error(), EIO);
}

void tst_VirtualFootswitch::logHoldsOpenLineChangesAndReadsInOrder()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    QVERIFY(footswitch.events().isEmpty());

    const qint64 start = VirtualFootswitch::monotonicNs();
    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));
    const bool dsrAfterOpen = port.pinoutSignals() & QSerialPort::DataSetReadySignal;
    QVERIFY(port.setDataTerminalReady(true));
    QVERIFY(port.setRequestToSend(false));
    const bool dsrReleased = port.pinoutSignals() & QSerialPort::DataSetReadySignal;
    footswitch.press();
    const bool dsrPressed = port.pinoutSignals() & QSerialPort::DataSetReadySignal;
    port.close();
    const qint64 end = VirtualFootswitch::monotonicNs();
    QVERIFY(dsrAfterOpen);
    QVERIFY(!dsrReleased);
    QVERIFY(dsrPressed);

    const QList<ModemEvent> events = footswitch.events();
    QCOMPARE(texts(withoutReads(events)),
             QStringList({QStringLiteral("open"), QStringLiteral("dtr 1"), QStringLiteral("rts 0"),
                          QStringLiteral("press"), QStringLiteral("close")}));
    QCOMPARE(footswitch.eventCount(), qint64(events.size()));

    // QSerialPort reads the lines inside its own setters too, so reads come between the
    // changes; each must give the level of the wiring at that point.
    bool dtr = true;
    bool rts = true;
    bool pressed = false;
    int reads = 0;
    qint64 previous = start;
    for (const ModemEvent &event : events) {
        QVERIFY2(event.monotonicNs >= previous, qPrintable(event.text()));
        previous = event.monotonicNs;
        switch (event.kind) {
        case ModemEvent::Dtr:
            dtr = event.value;
            break;
        case ModemEvent::Rts:
            rts = event.value;
            break;
        case ModemEvent::Switch:
            pressed = event.value;
            break;
        case ModemEvent::DsrRead:
            ++reads;
            QCOMPARE(bool(event.value), pressed ? dtr : rts);
            break;
        default:
            break;
        }
    }
    QVERIFY(previous <= end);
    QCOMPARE(reads, footswitch.dsrReads());
    QCOMPARE(footswitch.eventsSince(footswitch.eventCount() - 2).size(), 2);
}

void tst_VirtualFootswitch::unregisteredPseudoTerminalKeepsItsBareBehaviour()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));
    const qint64 mark = footswitch.eventCount();

    BarePty bare;
    QVERIFY2(bare.open(), std::strerror(errno));
    int bits = 0;
    errno = 0;
    QCOMPARE(::ioctl(bare.slave, TIOCMGET, &bits), -1);
    QCOMPARE(errno, ENOTTY);
    const int dtr = TIOCM_DTR;
    QCOMPARE(::ioctl(bare.slave, TIOCMBIS, &dtr), -1);
    QCOMPARE(::ioctl(bare.slave, TIOCMBIC, &dtr), -1);
    QCOMPARE(::ioctl(bare.slave, TIOCMSET, &dtr), -1);
    // Everything else still reaches the kernel.
    int queued = -1;
    QCOMPARE(::ioctl(bare.slave, FIONREAD, &queued), 0);
    QCOMPARE(queued, 0);

    // A pseudo-terminal of its own has no edge to wait for either.
    errno = 0;
    QCOMPARE(::ioctl(bare.slave, TIOCMIWAIT, static_cast<unsigned long>(TIOCM_DSR)), -1);
    QVERIFY2(errno == ENOTTY || errno == EINVAL, std::strerror(errno));

    QCOMPARE(footswitch.eventCount(), mark);
    QVERIFY(footswitch.dtr());
}

void tst_VirtualFootswitch::twoFootswitchesAreIndependent()
{
    VirtualFootswitch left;
    VirtualFootswitch right;
    QString error;
    QVERIFY2(left.create(&error), qPrintable(error));
    QVERIFY2(right.create(&error), qPrintable(error));
    QVERIFY(left.devicePath() != right.devicePath());
    QCOMPARE(left.stateFolder(), right.stateFolder());

    QSerialPort leftPort;
    QSerialPort rightPort;
    QVERIFY2(openPort(leftPort, left.devicePath()), qPrintable(leftPort.errorString()));
    QVERIFY2(openPort(rightPort, right.devicePath()), qPrintable(rightPort.errorString()));
    QVERIFY(leftPort.setRequestToSend(false));
    QVERIFY(rightPort.setRequestToSend(false));
    left.press();

    QVERIFY(leftPort.pinoutSignals() & QSerialPort::DataSetReadySignal);
    QVERIFY(!(rightPort.pinoutSignals() & QSerialPort::DataSetReadySignal));
    QVERIFY(rightPort.setDataTerminalReady(false));
    QVERIFY(left.dtr());
    QVERIFY(left.dsrReads() > 0);
    QVERIFY(!texts(left.events()).contains(QStringLiteral("dtr 0")));
}

void tst_VirtualFootswitch::hangUpEndsThePortWithAnError()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));
    QVERIFY(port.setDataTerminalReady(true));
    QVERIFY(port.setRequestToSend(false));
    footswitch.press();
    QVERIFY(port.pinoutSignals() & QSerialPort::DataSetReadySignal);

    QSignalSpy errors(&port, &QSerialPort::errorOccurred);
    footswitch.hangUp();
    QVERIFY(footswitch.isHungUp());
    QTRY_VERIFY_WITH_TIMEOUT(port.error() == QSerialPort::ResourceError ||
                                 port.error() == QSerialPort::ReadError,
                             20000);
    QVERIFY(!errors.isEmpty());

    port.clearError();
    QCOMPARE(port.pinoutSignals(), Pins(QSerialPort::NoSignal));
    QCOMPARE(port.error(), QSerialPort::ResourceError);
    QVERIFY(!port.setDataTerminalReady(true));

    port.close();
    QVERIFY(!port.isOpen());
    QCOMPARE(
        texts(withoutReads(footswitch.events())),
        QStringList({QStringLiteral("open"), QStringLiteral("dtr 1"), QStringLiteral("rts 0"),
                     QStringLiteral("press"), QStringLiteral("hangup"), QStringLiteral("close")}));
}

void tst_VirtualFootswitch::edgeWaitEnds_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("error");

    QTest::newRow("press changes DSR") << "press" << 0;
    QTest::newRow("line hung up") << "hangup" << EIO;
    QTest::newRow("signal handled") << "signal" << EINTR;
}

void tst_VirtualFootswitch::edgeWaitEnds()
{
    QFETCH(QString, cause);
    QFETCH(int, error);

    VirtualFootswitch footswitch;
    QString message;
    QVERIFY2(footswitch.create(&message), qPrintable(message));
    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));
    QVERIFY(port.setRequestToSend(false));

    // Without SA_RESTART, as a waiter that wants to be interrupted installs it.
    struct sigaction action = {};
    struct sigaction previous = {};
    action.sa_handler = doNothing;
    sigemptyset(&action.sa_mask);
    QCOMPARE(::sigaction(SIGUSR1, &action, &previous), 0);

    EdgeWait wait(port.handle());
    QTRY_COMPARE(footswitch.edgeWaiters(), 1);
    QVERIFY(!wait.done());
    if (cause == QLatin1String("press")) {
        footswitch.press();
    } else if (cause == QLatin1String("hangup")) {
        footswitch.hangUp();
    } else {
        // A signal sent just before the wait sleeps is lost; the next one is not.
        while (!wait.done()) {
            ::pthread_kill(wait.handle(), SIGUSR1);
            QTest::qWait(5);
        }
    }
    QTRY_VERIFY(wait.done());
    QCOMPARE(wait.error(), error);
    QCOMPARE(footswitch.edgeWaiters(), 0);
    ::sigaction(SIGUSR1, &previous, nullptr);
}

void tst_VirtualFootswitch::edgeWaitIgnoresChangesThatLeaveDsrAlone()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));

    // Both lines high: the switch moves DSR from one high line to the other.
    EdgeWait wait(port.handle());
    QTRY_COMPARE(footswitch.edgeWaiters(), 1);
    footswitch.press();
    QVERIFY(port.setRequestToSend(false));
    QTest::qWait(50);
    QVERIFY(!wait.done());
    footswitch.release();
    QTRY_VERIFY(wait.done());
    QCOMPARE(wait.error(), 0);
}

void tst_VirtualFootswitch::edgeWaitRefusedOnRequest()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));

    footswitch.setEdgeWaitRefused(true);
    errno = 0;
    QCOMPARE(::ioctl(port.handle(), TIOCMIWAIT, static_cast<unsigned long>(TIOCM_DSR)), -1);
    QCOMPARE(errno, ENOTTY);
    // Reading the lines is not refused.
    QVERIFY(port.pinoutSignals() & QSerialPort::DataSetReadySignal);

    footswitch.setEdgeWaitRefused(false);
    EdgeWait wait(port.handle());
    QTRY_COMPARE(footswitch.edgeWaiters(), 1);
    QVERIFY(port.setRequestToSend(false));
    QTRY_VERIFY(wait.done());
    QCOMPARE(wait.error(), 0);
}

void tst_VirtualFootswitch::bounceIsABurstEndingInTheNewPosition()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    QSerialPort port;
    QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));
    QVERIFY(port.setRequestToSend(false));

    EdgeWait wait(port.handle());
    QTRY_COMPARE(footswitch.edgeWaiters(), 1);
    const qint64 mark = footswitch.eventCount();
    footswitch.bounceTo(true, 4);
    QCOMPARE(texts(footswitch.eventsSince(mark)),
             QStringList({"press", "release", "press", "release", "press"}));
    QVERIFY(footswitch.isPressed());
    QTRY_VERIFY(wait.done());

    footswitch.bounceTo(false);
    QCOMPARE(texts(footswitch.eventsSince(mark)).count(QStringLiteral("release")), 2 + 4);
    QVERIFY(!footswitch.isPressed());
    QVERIFY(!(port.pinoutSignals() & QSerialPort::DataSetReadySignal));
}

void tst_VirtualFootswitch::stateIsMappedOncePerDescriptor()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    // The fixture's own mapping.
    QCOMPARE(mappingsOf(footswitch.stateFolder()), 1);
    {
        QSerialPort port;
        QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));
        for (int i = 0; i < 50; ++i)
            port.pinoutSignals();
        QCOMPARE(footswitch.dsrReads(), 50);
        QCOMPARE(mappingsOf(footswitch.stateFolder()), 2);
    }
    QCOMPARE(mappingsOf(footswitch.stateFolder()), 1);
}

void tst_VirtualFootswitch::childProcessSeesTheSameSwitch_data()
{
    QTest::addColumn<bool>("pressed");

    // clang-format off
    QTest::newRow("released") << false;
    QTest::newRow("pressed") << true;
    // clang-format on
}

void tst_VirtualFootswitch::childProcessSeesTheSameSwitch()
{
    QFETCH(bool, pressed);

    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    footswitch.setPressed(pressed);

    bool dsrHere = false;
    {
        QSerialPort port;
        QVERIFY2(openPort(port, footswitch.devicePath()), qPrintable(port.errorString()));
        QVERIFY(port.setDataTerminalReady(true));
        QVERIFY(port.setRequestToSend(false));
        dsrHere = port.pinoutSignals() & QSerialPort::DataSetReadySignal;
    }
    QCOMPARE(dsrHere, pressed);

    const qint64 mark = footswitch.eventCount();
    QCOMPARE(runProbe(footswitch.childEnvironment(),
                      {footswitch.devicePath(), QStringLiteral("dtr=1"), QStringLiteral("rts=0")}),
             QStringLiteral("dtr=1 rts=0 dsr=%1").arg(int(pressed)));

    // And the child's side reached this process.
    QCOMPARE(texts(footswitch.eventsSince(mark)),
             QStringList({QStringLiteral("open"), QStringLiteral("dtr 1"), QStringLiteral("rts 0"),
                          QStringLiteral("dsr %1").arg(int(pressed)), QStringLiteral("close")}));

    // A child left with Linux's levels after the open sees the trap.
    QCOMPARE(runProbe(footswitch.childEnvironment(), {footswitch.devicePath()}),
             QStringLiteral("dtr=1 rts=1 dsr=1"));
    QVERIFY(footswitch.rts());
}

void tst_VirtualFootswitch::childWithoutThePreloadSeesABarePseudoTerminal()
{
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    footswitch.addTo(environment);
    QVERIFY(environment.value(QStringLiteral("LD_PRELOAD"))
                .split(QLatin1Char(':'))
                .contains(VirtualFootswitch::preloadPath()));
    QCOMPARE(environment.value(VirtualFootswitch::stateFolderVariable()), footswitch.stateFolder());
    environment.remove(QStringLiteral("LD_PRELOAD"));

    QVERIFY(runProbe(environment.toStringList(), {footswitch.devicePath()})
                .startsWith(QLatin1String("error: TIOCMGET")));
    QCOMPARE(footswitch.eventCount(), 0);
}

void tst_VirtualFootswitch::mapPortKeepsTheRestOfTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("portNumber");
    QTest::addColumn<QStringList>("keptKeys");
    QTest::addColumn<QStringList>("keptValues");

    // clang-format off
    QTest::newRow("no file yet") << QByteArray() << 1 << QStringList() << QStringList();
    QTest::newRow("other settings and ports")
        << QByteArray("[Setup]\nCOMPORT=3\nMacro1=\"TX;\"\n\n[Ports]\nCOM1=/dev/ttyUSB0\n") << 3
        << QStringList({"Setup/COMPORT", "Setup/Macro1", "Ports/COM1"})
        << QStringList({"3", "TX;", "/dev/ttyUSB0"});
    QTest::newRow("port mapped elsewhere before")
        << QByteArray("[Ports]\nCOM12=/dev/ttyUSB1\nCOM2=/dev/ttyACM0\n") << 12
        << QStringList({"Ports/COM2"}) << QStringList({"/dev/ttyACM0"});
    // clang-format on
}

void tst_VirtualFootswitch::mapPortKeepsTheRestOfTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(int, portNumber);
    QFETCH(QStringList, keptKeys);
    QFETCH(QStringList, keptValues);

    TestEnvironment environment;
    if (!before.isEmpty())
        environment.writeConfigFile(QStringLiteral("GORVIK.ini"), before);
    VirtualFootswitch footswitch;
    QString error;
    QVERIFY2(footswitch.create(&error), qPrintable(error));
    footswitch.mapPort(environment.configFolder(), portNumber);

    QSettings settings(QDir(environment.configFolder()).filePath(QStringLiteral("GORVIK.ini")),
                       QSettings::IniFormat);
    QCOMPARE(settings.status(), QSettings::NoError);
    QCOMPARE(settings.value(QStringLiteral("Ports/COM%1").arg(portNumber)).toString(),
             footswitch.devicePath());
    for (qsizetype i = 0; i < keptKeys.size(); ++i)
        QCOMPARE(settings.value(keptKeys.at(i)).toString(), keptValues.at(i));
    QCOMPARE(settings.allKeys().size(), keptKeys.size() + 1);
}

void tst_VirtualFootswitch::lastFootswitchTakesTheStateFolderAlong()
{
    const QByteArray variable = VirtualFootswitch::stateFolderVariable().toLocal8Bit();
    QString folder;
    {
        VirtualFootswitch first;
        QString error;
        QVERIFY2(first.create(&error), qPrintable(error));
        folder = first.stateFolder();
        QCOMPARE(qEnvironmentVariable(variable.constData()), folder);
        {
            VirtualFootswitch second;
            QVERIFY2(second.create(&error), qPrintable(error));
            QCOMPARE(second.stateFolder(), folder);
            QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
        }
        // The first stays registered.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
        QSerialPort port;
        QVERIFY2(openPort(port, first.devicePath()), qPrintable(port.errorString()));
        QVERIFY(port.setRequestToSend(false));
        first.press();
        QVERIFY(port.pinoutSignals() & QSerialPort::DataSetReadySignal);
    }
    QVERIFY(!QFile::exists(folder));
    QVERIFY(!qEnvironmentVariableIsSet(variable.constData()));
}

QTEST_GUILESS_MAIN(tst_VirtualFootswitch)
#include "tst_virtualfootswitch.moc"
