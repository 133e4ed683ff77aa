// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "ModemStateFolder.h"

#include "FakeModemState.h"

#include <QtGlobal>

ModemStateFolder::~ModemStateFolder()
{
    if (m_hadPreviousValue)
        qputenv(FakeModem::DirVariable, m_previousValue);
    else
        qunsetenv(FakeModem::DirVariable);
}

std::shared_ptr<ModemStateFolder> ModemStateFolder::acquire(QString *error)
{
    static std::weak_ptr<ModemStateFolder> current;
    if (std::shared_ptr<ModemStateFolder> folder = current.lock())
        return folder;

    std::shared_ptr<ModemStateFolder> folder(new ModemStateFolder);
    if (!folder->m_dir.isValid()) {
        if (error)
            *error = QStringLiteral("cannot create a folder for the modem state: %1")
                         .arg(folder->m_dir.errorString());
        return {};
    }
    folder->m_hadPreviousValue = qEnvironmentVariableIsSet(FakeModem::DirVariable);
    folder->m_previousValue = qgetenv(FakeModem::DirVariable);
    qputenv(FakeModem::DirVariable, folder->m_dir.path().toLocal8Bit());
    current = folder;
    return folder;
}
