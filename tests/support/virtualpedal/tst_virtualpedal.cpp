// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "VirtualPedal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// A descriptor of the device, closed with the test.
class Descriptor
{
public:
    explicit Descriptor(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Every record there is to read now; errno of the read that ended it in *error.
QList<input_event> readAll(int fd, int *error)
{
    QList<input_event> records;
    input_event buffer[16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            *error = errno;
            return records;
        }
        for (ssize_t i = 0; i < got / ssize_t(sizeof(input_event)); ++i)
            records << buffer[i];
    }
}

bool bit(const unsigned char *bits, int number)
{
    return bits[number / 8] & (1u << (number % 8));
}

qint64 seconds(clockid_t clock)
{
    timespec now = {};
    clock_gettime(clock, &now);
    return now.tv_sec;
}

} // namespace

class tst_VirtualPedal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answersTheQueries();
    void libevdevReadsIt();
    void recordsArriveWholeAndOnTheClientsClock();
    void grabIsRecordedAndExclusive();
    void unplugEndsTheStream();
    void refusedOpenIsNoPermission();
    void droppedEventsAreSyncedFromTheKeyState();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<VirtualPedal> m_pedal;
};

void tst_VirtualPedal::initTestCase()
{
    QVERIFY2(VirtualPedal::preloadActive(), "the test runs without the virtual pedal preloaded");
}

void tst_VirtualPedal::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_pedal = std::make_unique<VirtualPedal>();
    VirtualPedal::Description description;
    description.keys = {KEY_B, BTN_0};
    description.stableName = QStringLiteral("usb-Virtual_FootSwitch-event-kbd");
    QString error;
    QVERIFY2(m_pedal->create(m_folder->path(), description, &error), qPrintable(error));
}

void tst_VirtualPedal::cleanup()
{
    m_pedal.reset();
    m_folder.reset();
}

void tst_VirtualPedal::answersTheQueries()
{
    Descriptor device(m_pedal->stablePath());
    QVERIFY(device.fd() >= 0);
    int version = 0;
    QCOMPARE(::ioctl(device.fd(), EVIOCGVERSION, &version), 0);
    QCOMPARE(version, EV_VERSION);
    input_id id = {};
    QCOMPARE(::ioctl(device.fd(), EVIOCGID, &id), 0);
    QCOMPARE(id.bustype, BUS_USB);
    QCOMPARE(id.vendor, 0x3553);
    QCOMPARE(id.product, 0xb001);
    char name[8] = {};
    // As the kernel's: as much as fits, and how much that was.
    QCOMPARE(::ioctl(device.fd(), EVIOCGNAME(sizeof name), name), 8);
    QCOMPARE(QByteArray(name, 8), QByteArray("Virtual "));
    unsigned char types[8] = {};
    QCOMPARE(::ioctl(device.fd(), EVIOCGBIT(0, sizeof types), types), 8);
    QVERIFY(bit(types, EV_KEY) && bit(types, EV_REP) && bit(types, EV_MSC));
    QVERIFY(!bit(types, EV_ABS) && !bit(types, EV_LED));
    unsigned char keys[KEY_MAX / 8 + 1] = {};
    QCOMPARE(::ioctl(device.fd(), EVIOCGBIT(EV_KEY, sizeof keys), keys), 96);
    QVERIFY(bit(keys, KEY_B) && bit(keys, BTN_0) && !bit(keys, KEY_A));
    unsigned char held[KEY_MAX / 8 + 1] = {};
    m_pedal->press(KEY_B);
    QVERIFY(::ioctl(device.fd(), EVIOCGKEY(sizeof held), held) > 0);
    QVERIFY(bit(held, KEY_B) && !bit(held, BTN_0));
    unsigned repeat[2] = {};
    QCOMPARE(::ioctl(device.fd(), EVIOCGREP, repeat), 0);
    QCOMPARE(repeat[0], 250u);
    char phys[64] = {};
    QCOMPARE(::ioctl(device.fd(), EVIOCGPHYS(sizeof phys), phys), -1);
    QCOMPARE(errno, ENOENT);
    input_absinfo axis = {};
    QCOMPARE(::ioctl(device.fd(), EVIOCGABS(ABS_X), &axis), -1);
    QCOMPARE(errno, EINVAL);
    QCOMPARE(m_pedal->opens(), 1);
}

void tst_VirtualPedal::libevdevReadsIt()
{
    Descriptor device(m_pedal->devicePath());
    libevdev *dev = nullptr;
    QCOMPARE(libevdev_new_from_fd(device.fd(), &dev), 0);
    QCOMPARE(QString::fromUtf8(libevdev_get_name(dev)), QStringLiteral("Virtual FootSwitch"));
    QCOMPARE(libevdev_get_id_vendor(dev), 0x3553);
    QVERIFY(libevdev_has_event_code(dev, EV_KEY, KEY_B));
    QVERIFY(!libevdev_has_event_code(dev, EV_KEY, KEY_A));
    QVERIFY(libevdev_has_event_code(dev, EV_MSC, MSC_SCAN));
    QCOMPARE(libevdev_get_repeat(dev, nullptr, nullptr), 0);

    m_pedal->press(BTN_0);
    input_event event = {};
    QList<input_event> events;
    while (libevdev_next_event(dev, LIBEVDEV_READ_FLAG_NORMAL, &event) ==
           LIBEVDEV_READ_STATUS_SUCCESS)
        events << event;
    QCOMPARE(events.size(), 3);
    QCOMPARE(events[1].type, EV_KEY);
    QCOMPARE(events[1].code, BTN_0);
    QCOMPARE(events[1].value, 1);
    QCOMPARE(libevdev_get_event_value(dev, EV_KEY, BTN_0), 1);
    libevdev_free(dev);
}

void tst_VirtualPedal::recordsArriveWholeAndOnTheClientsClock()
{
    // Written before the open: a new reader never sees them.
    m_pedal->press(KEY_B);
    Descriptor device(m_pedal->devicePath());
    int error = 0;
    QVERIFY(readAll(device.fd(), &error).isEmpty());
    QCOMPARE(error, EAGAIN);

    m_pedal->release(KEY_B);
    m_pedal->autoRepeat(KEY_B, 2);
    QList<input_event> records = readAll(device.fd(), &error);
    QCOMPARE(error, EAGAIN);
    QCOMPARE(records.size(), 3 + 4);
    QCOMPARE(records[0].type, EV_MSC);
    QCOMPARE(records[1].value, 0);
    QCOMPARE(records[2].code, SYN_REPORT);
    QCOMPARE(records[3].value, 2);
    // The kernel stamps with the real-time clock unless told otherwise.
    QVERIFY(qAbs(records[0].input_event_sec - seconds(CLOCK_REALTIME)) <= 2);

    const int monotonic = CLOCK_MONOTONIC;
    QCOMPARE(::ioctl(device.fd(), EVIOCSCLOCKID, &monotonic), 0);
    m_pedal->press(KEY_B);
    input_event small[1];
    QCOMPARE(::read(device.fd(), small, sizeof small - 1), -1);
    QCOMPARE(errno, EINVAL);
    QCOMPARE(::read(device.fd(), small, sizeof small), ssize_t(sizeof small));
    QVERIFY(qAbs(small[0].input_event_sec - seconds(CLOCK_MONOTONIC)) <= 2);
}

void tst_VirtualPedal::grabIsRecordedAndExclusive()
{
    QVERIFY(!m_pedal->isGrabbed());
    {
        Descriptor holder(m_pedal->devicePath());
        Descriptor other(m_pedal->devicePath());
        QCOMPARE(::ioctl(holder.fd(), EVIOCGRAB, 1), 0);
        QVERIFY(m_pedal->isGrabbed());
        QCOMPARE(m_pedal->grabbedBy(), qint64(::getpid()));
        QCOMPARE(::ioctl(other.fd(), EVIOCGRAB, 1), -1);
        QCOMPARE(errno, EBUSY);
        QCOMPARE(::ioctl(other.fd(), EVIOCGRAB, 0), -1);
        QCOMPARE(errno, EINVAL);

        // The records are the holder's alone.
        m_pedal->press(KEY_B);
        int error = 0;
        QVERIFY(readAll(other.fd(), &error).isEmpty());
        QCOMPARE(error, EAGAIN);
        QCOMPARE(readAll(holder.fd(), &error).size(), 3);

        QCOMPARE(::ioctl(holder.fd(), EVIOCGRAB, 0), 0);
        QVERIFY(!m_pedal->isGrabbed());
        QCOMPARE(::ioctl(other.fd(), EVIOCGRAB, 1), 0);
        QVERIFY(m_pedal->isGrabbed());
    }
    // Closing lets go, as the kernel's release does.
    QVERIFY(!m_pedal->isGrabbed());
    QCOMPARE(m_pedal->grabs(), 2);
}

void tst_VirtualPedal::unplugEndsTheStream()
{
    Descriptor device(m_pedal->stablePath());
    m_pedal->press(KEY_B);
    m_pedal->unplug();
    // What was sent before still arrives; then the device is gone.
    int error = 0;
    QCOMPARE(readAll(device.fd(), &error).size(), 3);
    QCOMPARE(error, ENODEV);
    input_id id = {};
    QCOMPARE(::ioctl(device.fd(), EVIOCGID, &id), -1);
    QCOMPARE(errno, ENODEV);
    QVERIFY(!QFile::exists(m_pedal->devicePath()));
    QVERIFY(!QFile::exists(m_pedal->stablePath()));
    Descriptor again(m_pedal->devicePath());
    QCOMPARE(again.fd(), -1);
    QCOMPARE(errno, ENOENT);
}

void tst_VirtualPedal::refusedOpenIsNoPermission()
{
    m_pedal->setOpenRefused(true);
    Descriptor refused(m_pedal->devicePath());
    QCOMPARE(refused.fd(), -1);
    QCOMPARE(errno, EACCES);
    m_pedal->setOpenRefused(false);
    Descriptor opened(m_pedal->devicePath());
    QVERIFY(opened.fd() >= 0);
}

void tst_VirtualPedal::droppedEventsAreSyncedFromTheKeyState()
{
    Descriptor device(m_pedal->devicePath());
    libevdev *dev = nullptr;
    QCOMPARE(libevdev_new_from_fd(device.fd(), &dev), 0);
    m_pedal->dropEventsWhile(KEY_B, true);
    input_event event = {};
    QCOMPARE(libevdev_next_event(dev, LIBEVDEV_READ_FLAG_NORMAL, &event),
             int(LIBEVDEV_READ_STATUS_SYNC));
    QCOMPARE(event.code, SYN_DROPPED);
    QList<input_event> synced;
    while (libevdev_next_event(dev, LIBEVDEV_READ_FLAG_SYNC, &event) == LIBEVDEV_READ_STATUS_SYNC)
        synced << event;
    QVERIFY(!synced.isEmpty());
    QCOMPARE(synced[0].type, EV_KEY);
    QCOMPARE(synced[0].code, KEY_B);
    QCOMPARE(synced[0].value, 1);
    QCOMPARE(libevdev_get_event_value(dev, EV_KEY, KEY_B), 1);
    libevdev_free(dev);
}

QTEST_GUILESS_MAIN(tst_VirtualPedal)
#include "tst_virtualpedal.moc"
