// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "VirtualFootswitch.h"

#include "ChildProcesses.h"
#include "FakeModemState.h"
#include "ModemStateFolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString systemError(const QString &what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}

ModemEvent::Kind kindOf(std::uint32_t kind)
{
    switch (kind) {
    case FakeModem::EventOpen:
        return ModemEvent::Open;
    case FakeModem::EventClose:
        return ModemEvent::Close;
    case FakeModem::EventDtr:
        return ModemEvent::Dtr;
    case FakeModem::EventRts:
        return ModemEvent::Rts;
    case FakeModem::EventDsrRead:
        return ModemEvent::DsrRead;
    case FakeModem::EventSwitch:
        return ModemEvent::Switch;
    default:
        return ModemEvent::HangUp;
    }
}

} // namespace

VirtualFootswitch::VirtualFootswitch() = default;

VirtualFootswitch::~VirtualFootswitch()
{
    destroy();
}

bool VirtualFootswitch::create(QString *error)
{
    const auto failWith = [this, error](const QString &message) {
        if (error)
            *error = message;
        destroy();
        return false;
    };

    if (isCreated())
        return failWith(QStringLiteral("the footswitch already exists"));
    m_folder = ModemStateFolder::acquire(error);
    if (!m_folder)
        return false;

    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return failWith(systemError(QStringLiteral("posix_openpt")));
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return failWith(systemError(QStringLiteral("cannot unlock the pseudo-terminal")));
    char name[128] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0)
        return failWith(systemError(QStringLiteral("ptsname")));
    termios raw{};
    if (::tcgetattr(m_master, &raw) != 0)
        return failWith(systemError(QStringLiteral("tcgetattr")));
    ::cfmakeraw(&raw);
    if (::tcsetattr(m_master, TCSANOW, &raw) != 0)
        return failWith(systemError(QStringLiteral("tcsetattr")));

    // The preload knows a port only by its device number.
    struct stat device = {};
    if (::stat(name, &device) != 0)
        return failWith(systemError(QStringLiteral("stat %1").arg(QString::fromLocal8Bit(name))));
    if (!FakeModem::ptsNumberOfDevice(major(device.st_rdev), minor(device.st_rdev), &m_ptsNumber))
        return failWith(QStringLiteral("%1 is not a pseudo-terminal slave (device %2:%3)")
                            .arg(QString::fromLocal8Bit(name))
                            .arg(major(device.st_rdev))
                            .arg(minor(device.st_rdev)));
    m_devicePath = QString::fromLocal8Bit(name);

    char path[4096];
    if (!FakeModem::statePath(QFile::encodeName(m_folder->path()).constData(), m_ptsNumber, path,
                              sizeof path))
        return failWith(QStringLiteral("the state folder's path is too long"));
    m_statePath = QFile::decodeName(path);

    // Filled in under another name and renamed, so the preload never maps half a state.
    const QByteArray staging = QByteArray(path) + ".new";
    m_stateFile = ::open(staging.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (m_stateFile < 0)
        return failWith(systemError(QStringLiteral("cannot create %1").arg(m_statePath)));
    if (::ftruncate(m_stateFile, sizeof(FakeModem::State)) != 0)
        return failWith(systemError(QStringLiteral("cannot size %1").arg(m_statePath)));
    void *memory = ::mmap(nullptr, sizeof(FakeModem::State), PROT_READ | PROT_WRITE, MAP_SHARED,
                          m_stateFile, 0);
    if (memory == MAP_FAILED)
        return failWith(systemError(QStringLiteral("cannot map %1").arg(m_statePath)));
    m_state = static_cast<FakeModem::State *>(memory);
    m_state->magic = FakeModem::Magic;
    m_state->version = FakeModem::Version;
    FakeModem::setDefaultWiring(*m_state);
    m_resistorSide = m_state->resistorSide;
    if (::rename(staging.constData(), path) != 0) {
        const QString message = systemError(QStringLiteral("cannot register %1").arg(m_statePath));
        ::unlink(staging.constData());
        return failWith(message);
    }
    return true;
}

bool VirtualFootswitch::isCreated() const
{
    return m_state != nullptr;
}

QString VirtualFootswitch::devicePath() const
{
    return m_devicePath;
}

void VirtualFootswitch::mapPort(const QString &configFolder, int portNumber) const
{
    QSettings settings(QDir(configFolder).filePath(QStringLiteral("GORVIK.ini")),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("Ports/COM%1").arg(portNumber), m_devicePath);
    settings.sync();
}

void VirtualFootswitch::press()
{
    setPressed(true);
}

void VirtualFootswitch::release()
{
    setPressed(false);
}

void VirtualFootswitch::setPressed(bool pressed)
{
    if (!m_state)
        return;
    // Logged first: a program woken by the change must find its read after it in the log.
    FakeModem::appendEvent(*m_state, FakeModem::EventSwitch, pressed);
    FakeModem::setInput(*m_state, m_state->pressed, pressed);
}

void VirtualFootswitch::setWiring(Input input, Output source, bool activeLow)
{
    if (!m_state)
        return;
    static constexpr int inputBits[] = {TIOCM_DSR, TIOCM_CTS, TIOCM_CD, TIOCM_RI};
    const int raised = source == Output::Dtr ? TIOCM_DTR : TIOCM_RTS;
    const int lowered = source == Output::Dtr ? TIOCM_RTS : TIOCM_DTR;
    FakeModem::setInput(*m_state, m_state->inputLine, inputBits[int(input)]);
    FakeModem::setInput(*m_state, m_state->switchSide, activeLow ? lowered : raised);
    FakeModem::setInput(*m_state, m_state->resistorSide, activeLow ? raised : lowered);
    m_resistorSide = activeLow ? raised : lowered;
}

bool VirtualFootswitch::wireByPins(Connector connector, int switchFrom, int switchTo,
                                   int resistorFrom, int resistorTo, QString *error)
{
    // The modem lines on either connector, by pin.
    static const std::map<int, int> db9{{1, TIOCM_CD},  {4, TIOCM_DTR}, {6, TIOCM_DSR},
                                        {7, TIOCM_RTS}, {8, TIOCM_CTS}, {9, TIOCM_RI}};
    static const std::map<int, int> db25{{4, TIOCM_RTS}, {5, TIOCM_CTS},  {6, TIOCM_DSR},
                                         {8, TIOCM_CD},  {20, TIOCM_DTR}, {22, TIOCM_RI}};
    const std::map<int, int> &pins = connector == Connector::Db9 ? db9 : db25;
    constexpr int inputs = TIOCM_DSR | TIOCM_CTS | TIOCM_CD | TIOCM_RI;
    const auto lineOf = [&pins](int pin) {
        const auto found = pins.find(pin);
        return found == pins.end() ? 0 : found->second;
    };
    // A wire's ends in either order: the input, then the output.
    const auto ends = [&lineOf](int from, int to) {
        const int first = lineOf(from);
        const int second = lineOf(to);
        return (first & inputs) ? std::pair{first, second} : std::pair{second, first};
    };
    const auto [switchInput, switchOutput] = ends(switchFrom, switchTo);
    const auto [resistorInput, resistorOutput] = ends(resistorFrom, resistorTo);
    const auto isOutput = [](int line) { return line == TIOCM_DTR || line == TIOCM_RTS; };
    if (!(switchInput & inputs) || switchInput != resistorInput || !isOutput(switchOutput) ||
        !isOutput(resistorOutput) || switchOutput == resistorOutput) {
        if (error)
            *error = QStringLiteral("switch %1-%2 and resistor %3-%4 do not join one input to "
                                    "both outputs")
                         .arg(switchFrom)
                         .arg(switchTo)
                         .arg(resistorFrom)
                         .arg(resistorTo);
        return false;
    }
    if (!m_state)
        return false;
    FakeModem::setInput(*m_state, m_state->inputLine, switchInput);
    FakeModem::setInput(*m_state, m_state->switchSide, switchOutput);
    FakeModem::setInput(*m_state, m_state->resistorSide, resistorOutput);
    m_resistorSide = resistorOutput;
    return true;
}

void VirtualFootswitch::setInputs(const QList<Input> &inputs)
{
    if (!m_state)
        return;
    static constexpr int inputBits[] = {TIOCM_DSR, TIOCM_CTS, TIOCM_CD, TIOCM_RI};
    int lines = 0;
    for (const Input input : inputs)
        lines |= inputBits[int(input)];
    FakeModem::setInput(*m_state, m_state->inputLine, lines);
}

void VirtualFootswitch::setResistorFitted(bool fitted)
{
    if (m_state)
        FakeModem::setInput(*m_state, m_state->resistorSide, fitted ? m_resistorSide : 0);
}

void VirtualFootswitch::bounceTo(bool pressed, int flips, int gapUs)
{
    // An odd count of positions ends where it should.
    const int positions = flips | 1;
    for (int i = 0; i < positions; ++i) {
        if (i > 0)
            ::usleep(useconds_t(gapUs));
        setPressed(i % 2 == 0 ? pressed : !pressed);
    }
}

void VirtualFootswitch::setEdgeWaitRefused(bool refused)
{
    if (m_state)
        FakeModem::store(m_state->refuseEdgeWait, refused);
}

int VirtualFootswitch::edgeWaiters() const
{
    return m_state ? FakeModem::load(m_state->edgeWaiters) : 0;
}

bool VirtualFootswitch::isPressed() const
{
    return m_state && FakeModem::load(m_state->pressed);
}

bool VirtualFootswitch::dtr() const
{
    return m_state && FakeModem::load(m_state->dtr);
}

bool VirtualFootswitch::rts() const
{
    return m_state && FakeModem::load(m_state->rts);
}

bool VirtualFootswitch::dsr() const
{
    return m_state && FakeModem::inputLevel(*m_state);
}

QList<ModemEvent> VirtualFootswitch::events() const
{
    return eventsSince(0);
}

QList<ModemEvent> VirtualFootswitch::eventsSince(qint64 mark) const
{
    QList<ModemEvent> events;
    if (!m_state)
        return events;
    const std::uint64_t count = FakeModem::load(m_state->eventCount);
    std::uint64_t first = count > FakeModem::EventCapacity ? count - FakeModem::EventCapacity : 0;
    first = std::max<std::uint64_t>(first, std::uint64_t(std::max<qint64>(mark, 0)));
    for (std::uint64_t index = first; index < count; ++index) {
        FakeModem::EventRecord &slot = m_state->events[index % FakeModem::EventCapacity];
        const std::uint64_t before = FakeModem::load(slot.sequence);
        const ModemEvent event{kindOf(std::atomic_ref<std::uint32_t>(slot.kind).load()),
                               std::atomic_ref<std::int32_t>(slot.value).load(),
                               qint64(std::atomic_ref<std::uint64_t>(slot.monotonicNs).load())};
        // A slot that a writer holds or has reused since is left out rather than misread.
        if (before == index + 1 && FakeModem::load(slot.sequence) == index + 1)
            events.append(event);
    }
    return events;
}

qint64 VirtualFootswitch::eventCount() const
{
    return m_state ? qint64(FakeModem::load(m_state->eventCount)) : 0;
}

int VirtualFootswitch::dsrReads() const
{
    return m_state ? int(FakeModem::load(m_state->dsrReads)) : 0;
}

void VirtualFootswitch::hangUp()
{
    if (!m_state || m_master < 0)
        return;
    FakeModem::store(m_state->hungUp, 1);
    FakeModem::appendEvent(*m_state, FakeModem::EventHangUp, 1);
    FakeModem::notifyInputWaiters(*m_state);
    ::close(m_master);
    m_master = -1;
}

bool VirtualFootswitch::isHungUp() const
{
    return m_state && FakeModem::load(m_state->hungUp);
}

QString VirtualFootswitch::stateFolder() const
{
    return m_folder ? m_folder->path() : QString();
}

void VirtualFootswitch::addTo(QProcessEnvironment &environment) const
{
    ChildProcesses::addPreload(environment, preloadPath());
    environment.insert(stateFolderVariable(), stateFolder());
}

QStringList VirtualFootswitch::childEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    addTo(environment);
    return environment.toStringList();
}

bool VirtualFootswitch::preloadActive()
{
    return ::dlsym(RTLD_DEFAULT, "gorvik_fakemodem_marker") != nullptr;
}

QString VirtualFootswitch::preloadPath()
{
    return QStringLiteral(GORVIK_FAKEMODEM_PATH);
}

QString VirtualFootswitch::stateFolderVariable()
{
    return QString::fromLatin1(FakeModem::DirVariable);
}

qint64 VirtualFootswitch::monotonicNs()
{
    return qint64(FakeModem::monotonicNs());
}

void VirtualFootswitch::destroy()
{
    if (m_state) {
        // Nobody may sleep on a line that no longer exists.
        FakeModem::store(m_state->hungUp, 1);
        FakeModem::notifyInputWaiters(*m_state);
        // A later footswitch may have been given the same pseudo-terminal number and
        // registered over this one: its file must stay.
        struct stat mine = {};
        struct stat registered = {};
        const QByteArray path = QFile::encodeName(m_statePath);
        if (::fstat(m_stateFile, &mine) == 0 && ::stat(path.constData(), &registered) == 0 &&
            mine.st_ino == registered.st_ino && mine.st_dev == registered.st_dev)
            ::unlink(path.constData());
        ::munmap(m_state, sizeof(FakeModem::State));
        m_state = nullptr;
    }
    if (m_stateFile >= 0) {
        ::close(m_stateFile);
        m_stateFile = -1;
    }
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
    m_folder.reset();
    m_ptsNumber = -1;
    m_devicePath.clear();
    m_statePath.clear();
}
