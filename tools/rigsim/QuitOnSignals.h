#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a normal end of the event loop, so that the process
// leaves the bus and closes its sockets the ordinary way.
class QuitOnSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignals(QObject *parent = nullptr);
    ~QuitOnSignals() override;

    bool install(QString *error);

private:
    void onSignal();

    QSocketNotifier *m_notifier = nullptr;
};
