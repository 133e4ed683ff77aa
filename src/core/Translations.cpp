// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// A file by its exact name: QTranslator's own search would fall back to shorter names by
// itself, and which language comes next is for load() to say.
bool loadFile(QTranslator &translator, const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".qm"));
    return QFileInfo(path).isFile() && translator.load(path);
}

} // namespace

Translations::~Translations()
{
    remove();
}

void Translations::load(const QStringList &languages, const QString &folder)
{
    for (const QString &language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            return;
        // "pt_BR" before "pt": a regional translation wins where there is one.
        const QString code = QLocale::languageToCode(locale.language());
        if (loadFor(locale.name(), folder) || loadFor(code, folder))
            return;
    }
}

bool Translations::loadFor(const QString &name, const QString &folder)
{
    if (!loadFile(m_program, folder, QStringLiteral("gorvik_") + name))
        return false;
    m_language = name;
    // Qt's own texts in the same language, where the system has them.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    loadFile(m_qtBase, qtFolder, QStringLiteral("qtbase_") + name);
    loadFile(m_qtSerialPort, qtFolder, QStringLiteral("qtserialport_") + name);
    return true;
}

void Translations::install()
{
    if (m_language.isEmpty())
        return;
    for (QTranslator *translator : {&m_qtBase, &m_qtSerialPort, &m_program}) {
        if (!translator->isEmpty())
            QCoreApplication::installTranslator(translator);
    }
}

void Translations::remove()
{
    // Without an application there is nothing to take them out of.
    if (!QCoreApplication::instance())
        return;
    for (QTranslator *translator : {&m_program, &m_qtSerialPort, &m_qtBase})
        QCoreApplication::removeTranslator(translator);
}

QString Translations::folder()
{
    const QFileInfo self(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    const QString beside = self.dir().filePath(QStringLiteral("translations"));
    if (QFileInfo(beside).isDir())
        return beside;
    // An installed tree keeps its shape wherever its prefix is.
    const QString relative =
        QDir::cleanPath(self.dir().filePath(QStringLiteral(GORVIK_TRANSLATIONS_FROM_BINDIR)));
    if (QFileInfo(relative).isDir())
        return relative;
    return QStringLiteral(GORVIK_TRANSLATIONS_INSTALLED);
}
