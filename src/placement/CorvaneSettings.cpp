#include "CorvaneSettings.h"

#include "HandWrittenIni.h"
#include "core/SettingsStore.h"

namespace {
const QString CorvaneProgram = QStringLiteral("Ostrel");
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
    // A Windows path typed into the file is meant as it stands, backslashes and all.
    if (const std::optional<QString> literal =
            HandWrittenIni::literalValue(m_store.fileName(CorvaneProgram), section, key))
        return *literal;
    return m_store.read(CorvaneProgram, section, key, defaultText);
}
