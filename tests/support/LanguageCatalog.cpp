// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "LanguageCatalog.h"

#include <QLibraryInfo>

namespace {

QString translated(const QTranslator &translator, const char *context, const char *source)
{
    const QString text = translator.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace

bool LanguageCatalog::load(const QString &language, QString *error)
{
    if (language == u"en")
        return true;
    const QString program = QStringLiteral(GORVIK_TRANSLATIONS_DIR "/gorvik_%1.qm").arg(language);
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_%1.qm").arg(language);
    for (const auto &[translator, path] : {std::pair{&m_program, program}, std::pair{&m_qt, qt}}) {
        if (!translator->load(path)) {
            *error = QStringLiteral("cannot load %1").arg(path);
            return false;
        }
    }
    return true;
}

QString LanguageCatalog::program(const char *context, const char *source) const
{
    return translated(m_program, context, source);
}

QString LanguageCatalog::qt(const char *context, const char *source) const
{
    return translated(m_qt, context, source);
}
