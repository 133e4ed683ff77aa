// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "CorvaneSettings.h"

#include "HandWrittenIni.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString CorvaneProgram = QStringLiteral("Ostrel");
// Where a program's SaveSetting puts its sections, under HKEY_CURRENT_USER.
const QString RegistryKey = QStringLiteral("Software\\VB and VBA Program Settings\\Ostrel\\");
} // namespace

CorvaneSettings::CorvaneSettings(SettingsStore &store, const QString &winePrefix) : m_store(store)
{
    const QString userRegistry = QDir(winePrefix).filePath(QStringLiteral("user.reg"));
    // Without Wine there is nothing to report; a damaged file is left as it is.
    if (!QFileInfo::exists(userRegistry))
        return;
    QString error;
    if (!m_registry.load(userRegistry, &error))
        qWarning("Gorvik: Corvane's settings are read from Ostrel.ini instead of %s",
                 qUtf8Printable(error));
}

QString CorvaneSettings::language() const
{
    return read(QStringLiteral("Preferences"), QStringLiteral("Language"),
                QStringLiteral("English"));
}

QString CorvaneSettings::installFolder() const
{
    return read(QStringLiteral("Setup"), QStringLiteral("AppPath"),
                QStringLiteral("C:\\Program Files\\Corvane"));
}

QString CorvaneSettings::read(const QString &section, const QString &key,
                              const QString &defaultText) const
{
    if (const std::optional<QString> fromWine = m_registry.text(RegistryKey + section, key))
        return *fromWine;
    // A Windows path typed into the file is meant as it stands, backslashes and all.
    if (const std::optional<QString> literal =
            HandWrittenIni::literalValue(m_store.fileName(CorvaneProgram), section, key))
        return *literal;
    return m_store.read(CorvaneProgram, section, key, defaultText);
}
