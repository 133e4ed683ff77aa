// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "TwoCopies.h"

#include "RigsimProcess.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>

namespace {
constexpr int StartMs = 20000;
}

TwoCopies::TwoCopies(RigsimProcess &rigsim, const QString &busAddress, const QString &platform)
    : first(QStringLiteral(GORVIK_PATH)), second(QStringLiteral(GORVIK_PATH)), m_rigsim(rigsim)
{
    env.writeSettings("COMPORT=3\nLINK=0\nAUTO=0\nTCPIP=127.0.0.1\nTCPPORT=" +
                      QByteArray::number(rigsim.tcpPort()) + "\n");
    for (ProgramProcess *copy : {&first, &second}) {
        copy->setConfigFolder(env.configFolder());
        copy->setRuntimeFolder(env.runtimeFolder());
        copy->setBusAddress(busAddress);
        copy->setPlatform(platform);
    }
}

bool TwoCopies::startFirst(QString *error)
{
    const qsizetype lookups = m_rigsim.commands().count(QStringLiteral("dbus RigCommands"));
    if (!first.start(error))
        return false;
    if (!first.waitUntilCatchingSignals(StartMs) ||
        !QTest::qWaitFor(
            [&] { return m_rigsim.commands().count(QStringLiteral("dbus RigCommands")) > lookups; },
            StartMs)) {
        *error = QStringLiteral("the first copy did not load: ") +
                 QString::fromLocal8Bit(first.errorOutput());
        return false;
    }
    return true;
}

bool TwoCopies::startSecond(QString *error)
{
    m_filesBefore = configFiles();
    m_commandsBefore = m_rigsim.commands().size();
    return second.start(error);
}

QString TwoCopies::changesSinceSecondStart()
{
    // A command would reach rigsim's log a moment after it was sent.
    QTest::qWait(500);
    QStringList changes;
    const QMap<QString, QByteArray> files = configFiles();
    if (files != m_filesBefore) {
        for (const QString &name : files.keys() + m_filesBefore.keys()) {
            if (files.value(name) != m_filesBefore.value(name) && !changes.contains(name))
                changes << name;
        }
    }
    const QStringList commands = m_rigsim.commands();
    for (qsizetype i = m_commandsBefore; i < commands.size(); ++i)
        changes << QStringLiteral("rigsim got: ") + commands.at(i);
    return changes.join(QStringLiteral("; "));
}

bool TwoCopies::endFirst()
{
    ::kill(pid_t(first.pid()), SIGCONT);
    return first.sendSignal(SIGTERM) && first.waitForExit(StartMs);
}

QMap<QString, QByteArray> TwoCopies::configFiles() const
{
    QMap<QString, QByteArray> files;
    const QDir folder(env.configFolder());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}
