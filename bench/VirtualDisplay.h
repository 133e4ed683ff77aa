#pragma once

#include <QProcess>
#include <QString>

// An Xvfb display of the benchmark's own, so that windows are really mapped.
class VirtualDisplay
{
public:
    ~VirtualDisplay();
    bool start(QString *error);
    QString name() const { return m_name; }
    // True once a viewable window with exactly this title exists.
    bool hasVisibleWindow(const QString &title) const;

private:
    QProcess m_server;
    QString m_name;
};
