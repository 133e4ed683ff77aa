// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "HelpPath.h"

#include "CorvaneSettings.h"
#include "core/Conversions.h"

namespace HelpPath {

QString fileForLanguage(const QString &language)
{
    if (language == QLatin1String("French") || language == QLatin1String("Spanish (F)"))
        return QStringLiteral("French.chm");
    return QStringLiteral("English.chm");
}

QString join(const QString &folder, const QString &fileName)
{
    return folder + u'\\' + Conversions::trimSpaces(fileName);
}

QString helpFile(const CorvaneSettings &settings)
{
    const QString fileName = fileForLanguage(settings.language());
    return join(settings.installFolder(), fileName);
}

} // namespace HelpPath
