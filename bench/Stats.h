// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QList>
#include <QString>

// Order statistics of a set of samples.
class Stats
{
public:
    explicit Stats(QList<double> samples);

    bool isEmpty() const { return m_sorted.isEmpty(); }
    double percentile(double p) const;
    double median() const { return percentile(50); }
    double min() const;
    double max() const;
    // "median (min–max)" with the given number of decimals.
    QString summary(int decimals) const;

private:
    QList<double> m_sorted;
};
