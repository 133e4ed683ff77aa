// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QApplication>
#include <QFont>

// An application font at which every caption fits the forms' .ui rectangles, so that the
// forms keep them exactly (a larger font grows a form as a whole: tst_readability). The
// previous font comes back with the object.
class FormFont
{
public:
    FormFont() : m_previous(QApplication::font())
    {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    }
    ~FormFont() { QApplication::setFont(m_previous); }
    FormFont(const FormFont &) = delete;
    FormFont &operator=(const FormFont &) = delete;

private:
    QFont m_previous;
};
