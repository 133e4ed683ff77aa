// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The operator's language: the program's texts and Qt's own (the standard buttons, the
// command line's usage) in the first of the desktop's languages that the program has a
// translation for. English is the source text: an English language before any translated
// one, or none translated, leaves every text as written.
class Translations
{
public:
    Translations() = default;
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // languages: the desktop's, most wanted first, as QLocale::uiLanguages() gives them
    // ("de-DE", "de", "en-US"); folder: where the program's gorvik_<language>.qm are.
    void load(const QStringList &languages, const QString &folder);
    // The language chosen ("de"), empty for English.
    QString language() const { return m_language; }

    // Into the application that runs now; again into a later one.
    void install();
    void remove();

    // Beside the program in the build tree, else where it was installed.
    static QString folder();

private:
    bool loadFor(const QString &name, const QString &folder);

    QTranslator m_program;
    QTranslator m_qtBase;
    QTranslator m_qtSerialPort;
    QString m_language;
};
