// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "VirtualPedal.h"

#include "ChildProcesses.h"
#include "VirtualPedalState.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a USB keyboard reports before each key: its HID usage page's scan code.
constexpr int ScanCodeBase = 0x70000;

QString systemError(const QString &what)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
}

void setBit(std::uint8_t *bits, int bit)
{
    bits[bit / 8] |= std::uint8_t(1u << (bit % 8));
}

} // namespace

VirtualPedal::VirtualPedal() = default;

VirtualPedal::~VirtualPedal()
{
    destroy();
}

bool VirtualPedal::create(const QString &folder, const Description &description, QString *error)
{
    const auto failWith = [this, error](const QString &message) {
        if (error)
            *error = message;
        destroy();
        return false;
    };
    if (m_state)
        return failWith(QStringLiteral("the pedal is already plugged in"));
    for (const int key : description.keys) {
        if (key < 1 || key > KEY_MAX)
            return failWith(QStringLiteral("%1 is no key code").arg(key));
    }

    QDir dir(folder);
    if (!dir.mkpath(QString::fromLatin1(VirtualPedalState::StateFolderName)))
        return failWith(QStringLiteral("cannot create %1").arg(folder));
    int number = 0;
    while (QFileInfo::exists(dir.filePath(QStringLiteral("event%1").arg(number))) ||
           QFileInfo(dir.filePath(QStringLiteral("event%1").arg(number))).isSymLink())
        ++number;
    m_devicePath = dir.absoluteFilePath(QStringLiteral("event%1").arg(number));
    const QByteArray node = QFile::encodeName(m_devicePath);
    char statePath[4096];
    if (!VirtualPedalState::statePath(node.constData(), statePath, sizeof statePath))
        return failWith(QStringLiteral("the folder's path is too long"));

    // The state first, under another name, then renamed: the preload never maps half a state.
    const QByteArray staging = QByteArray(statePath) + ".new";
    const int file = ::open(staging.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return failWith(systemError(QStringLiteral("cannot create %1").arg(staging)));
    void *memory = MAP_FAILED;
    if (::ftruncate(file, sizeof(VirtualPedalState::State)) == 0)
        memory = ::mmap(nullptr, sizeof(VirtualPedalState::State), PROT_READ | PROT_WRITE,
                        MAP_SHARED, file, 0);
    ::close(file);
    if (memory == MAP_FAILED) {
        ::unlink(staging.constData());
        return failWith(systemError(QStringLiteral("cannot map %1").arg(staging)));
    }
    m_state = static_cast<VirtualPedalState::State *>(memory);
    m_keyboard = description.keyboard;

    VirtualPedalState::State &state = *m_state;
    state.magic = VirtualPedalState::Magic;
    state.version = VirtualPedalState::Version;
    state.id = {description.bus, description.vendor, description.product, description.version};
    std::strncpy(state.name, description.name.toUtf8().constData(), sizeof state.name - 1);
    setBit(state.typeBits, EV_SYN);
    setBit(state.typeBits, EV_KEY);
    for (const int key : description.keys)
        setBit(state.keyBits, key);
    if (description.keyboard) {
        setBit(state.typeBits, EV_MSC);
        setBit(state.mscBits, MSC_SCAN);
        setBit(state.typeBits, EV_REP);
        state.repeat[0] = 250;
        state.repeat[1] = 33;
    }

    // The node exists before its state, so no process sees a state without its node.
    if (::mkfifo(node.constData(), 0660) != 0) {
        const QString message = systemError(QStringLiteral("mkfifo %1").arg(m_devicePath));
        ::unlink(staging.constData());
        return failWith(message);
    }
    m_ownsFiles = true;
    // Read and write: opening never waits for a reader, and the stream ends only at unplug.
    // Opened before the state is registered, so the preload leaves it a plain pipe.
    m_writer = ::open(node.constData(), O_RDWR | O_CLOEXEC);
    if (m_writer < 0) {
        const QString message = systemError(QStringLiteral("cannot open %1").arg(m_devicePath));
        ::unlink(staging.constData());
        return failWith(message);
    }
    if (::rename(staging.constData(), statePath) != 0) {
        const QString message = systemError(QStringLiteral("cannot register %1").arg(m_devicePath));
        ::unlink(staging.constData());
        return failWith(message);
    }
    m_statePath = QFile::decodeName(statePath);
    if (!description.stableName.isEmpty()) {
        if (!dir.mkpath(QStringLiteral("by-id")))
            return failWith(QStringLiteral("cannot create %1/by-id").arg(folder));
        m_stablePath = dir.absoluteFilePath(QStringLiteral("by-id/") + description.stableName);
        if (!QFile::link(QStringLiteral("../event%1").arg(number), m_stablePath))
            return failWith(QStringLiteral("cannot link %1").arg(m_stablePath));
    }
    return true;
}

bool VirtualPedal::isPlugged() const
{
    return m_writer >= 0;
}

QString VirtualPedal::devicePath() const
{
    return m_devicePath;
}

QString VirtualPedal::stablePath() const
{
    return m_stablePath;
}

void VirtualPedal::send(int type, int code, int value)
{
    if (m_writer < 0)
        return;
    if (type == EV_KEY && code > 0 && code <= KEY_MAX)
        VirtualPedalState::setBit(m_state->keyState, unsigned(code), value != 0);
    input_event record = {};
    const std::uint64_t now = VirtualPedalState::monotonicNs();
    record.input_event_sec = time_t(now / 1000000000);
    record.input_event_usec = suseconds_t(now % 1000000000 / 1000);
    record.type = quint16(type);
    record.code = quint16(code);
    record.value = value;
    // One record is far below PIPE_BUF: it arrives whole.
    while (::write(m_writer, &record, sizeof record) < 0 && errno == EINTR) {
    }
}

void VirtualPedal::sync()
{
    send(EV_SYN, SYN_REPORT, 0);
}

void VirtualPedal::press(int key)
{
    if (m_keyboard)
        send(EV_MSC, MSC_SCAN, ScanCodeBase + key);
    send(EV_KEY, key, 1);
    sync();
}

void VirtualPedal::release(int key)
{
    if (m_keyboard)
        send(EV_MSC, MSC_SCAN, ScanCodeBase + key);
    send(EV_KEY, key, 0);
    sync();
}

void VirtualPedal::autoRepeat(int key, int count)
{
    for (int i = 0; i < count; ++i) {
        send(EV_KEY, key, 2);
        sync();
    }
}

void VirtualPedal::dropEventsWhile(int key, bool pressed)
{
    if (!m_state)
        return;
    VirtualPedalState::setBit(m_state->keyState, unsigned(key), pressed);
    send(EV_SYN, SYN_DROPPED, 0);
}

int VirtualPedal::unreadBytes() const
{
    int bytes = 0;
    if (m_writer < 0 || ::ioctl(m_writer, FIONREAD, &bytes) != 0)
        return 0;
    return bytes;
}

void VirtualPedal::unplug()
{
    if (m_state)
        VirtualPedalState::store(m_state->unplugged, 1);
    if (m_writer >= 0) {
        ::close(m_writer);
        m_writer = -1;
    }
    // Once gone, a pedal plugged in after it may have the same names.
    if (!m_ownsFiles)
        return;
    m_ownsFiles = false;
    if (!m_stablePath.isEmpty())
        QFile::remove(m_stablePath);
    ::unlink(QFile::encodeName(m_devicePath).constData());
    if (!m_statePath.isEmpty())
        ::unlink(QFile::encodeName(m_statePath).constData());
}

void VirtualPedal::setOpenRefused(bool refused)
{
    if (m_state)
        VirtualPedalState::store(m_state->refuseOpen, refused ? 1 : 0);
}

bool VirtualPedal::isGrabbed() const
{
    return grabbedBy() != 0;
}

qint64 VirtualPedal::grabbedBy() const
{
    if (!m_state)
        return 0;
    const int pid = VirtualPedalState::grabPid(VirtualPedalState::load(m_state->grab));
    // The kernel lets go of a grab when its process ends.
    if (pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH))
        return 0;
    return pid;
}

int VirtualPedal::grabs() const
{
    return m_state ? int(VirtualPedalState::load(m_state->grabs)) : 0;
}

int VirtualPedal::opens() const
{
    return m_state ? int(VirtualPedalState::load(m_state->opens)) : 0;
}

void VirtualPedal::addTo(QProcessEnvironment &environment)
{
    ChildProcesses::addPreload(environment, preloadPath());
}

bool VirtualPedal::preloadActive()
{
    return ::dlsym(RTLD_DEFAULT, "gorvik_virtualpedal_marker") != nullptr;
}

QString VirtualPedal::preloadPath()
{
    return QStringLiteral(GORVIK_VIRTUALPEDAL_PATH);
}

void VirtualPedal::destroy()
{
    unplug();
    if (m_state) {
        ::munmap(m_state, sizeof(VirtualPedalState::State));
        m_state = nullptr;
    }
    m_devicePath.clear();
    m_stablePath.clear();
    m_statePath.clear();
}
