#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct GorvikState;
class LinkOpener;
class PortDirectory;
class PttControl;
class SerialLine;

// What the OPEN toggle and the poll show on, and read from, the main window's controls.
class FootswitchPanel
{
public:
    virtual ~FootswitchPanel() = default;
    virtual bool openChecked() const = 0;
    virtual void setOpenChecked(bool checked) = 0;
    virtual void setAutoChecked(bool checked) = 0;
    virtual QString comPortText() const = 0;
    virtual void setStatusLine(const QString &text) = 0;
    virtual void refreshStatus() = 0;
    virtual void setPollRunning(bool running) = 0;
    virtual void showError(const QString &text) = 0;
    // The message and a choice of ports; the index chosen, or nothing for Cancel.
    virtual std::optional<int> choosePort(const QString &text, const QStringList &ports) = 0;
};

// The OPEN toggle and the 100 ms poll that turns the footswitch into PTT changes. It keys
// through the dispatch and opens the TCP link through the connector it is given.
class Footswitch
{
public:
    Footswitch(GorvikState &state, SerialLine &line, PttControl &ptt, LinkOpener &tcp,
               FootswitchPanel &panel);

    // OPEN changed (or the exit asks once more): connect and open, or close.
    void toggleOpen();
    // One tick of the poll.
    void pollOnce();
    // The line saw DSR change: the tick's rules run now rather than at the next tick.
    void dsrChanged();
    // The port closed itself under the program: the switch can no longer release the rig.
    void portHungUp();
    // Where a port number that names no device can be pointed at one that exists.
    void setPortDirectory(PortDirectory *ports) { m_ports = ports; }

private:
    bool openOrClosePort(QString &error);
    // The footswitch goes off: a rig it may have keyed is told receive first.
    void releaseRig();
    // The port number names no device: offers those that exist, maps the one chosen to the
    // number and opens it. Cancel leaves error empty, since the operator has seen it.
    bool openChosenPort(QString &error);
    bool poll(QString &error);
    void finish();

    GorvikState &m_state;
    SerialLine &m_line;
    PttControl &m_ptt;
    LinkOpener &m_tcp;
    FootswitchPanel &m_panel;
    // The number the port was last opened by, for the hang-up's message.
    qint16 m_openedPort = 0;
    PortDirectory *m_ports = nullptr;
};
