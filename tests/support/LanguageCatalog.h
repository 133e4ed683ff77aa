// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QString>
#include <QTranslator>

// What the program should show in a language: its own texts and Qt's, read from the files
// it loads itself (the build's translations, the system's Qt ones). In English, "en", the
// source texts.
class LanguageCatalog
{
public:
    bool load(const QString &language, QString *error);

    QString program(const char *context, const char *source) const;
    QString qt(const char *context, const char *source) const;

private:
    QTranslator m_program;
    QTranslator m_qt;
};
