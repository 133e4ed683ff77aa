#pragma once

#include <QString>

struct GorvikState;
class SerialLine;

// What the OPEN toggle and the poll use of the main window and the links.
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
    virtual void tcpConnect(bool &ErrTcp, QString &ErrMsg) = 0;
    // The TCP socket's Close report, run as a plain call: clears the flag only.
    virtual void tcpCloseReport() = 0;
    virtual bool setPtt(bool NewState, QString &error) = 0;
};

// The OPEN toggle and the 100 ms poll that turns the footswitch into PTT changes.
class Footswitch
{
public:
    Footswitch(GorvikState &state, SerialLine &line, FootswitchPanel &panel);

    // OPEN changed (or the exit asks once more): connect and open, or close.
    void chkOpen_Click();
    // One tick of the poll.
    void tmrPTT_Timer();
    // The line saw DSR change: the tick's rules run now rather than at the next tick.
    void dsrChanged();
    // The port closed itself under the program: the switch can no longer release the rig.
    void portHungUp();

private:
    bool openOrClosePort(QString &error);
    bool poll(QString &error);
    void finish();

    GorvikState &m_state;
    SerialLine &m_line;
    FootswitchPanel &m_panel;
};
