// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "core/FormScale.h"

#include <QTest>

using FormScale::Need;
using Needs = QList<Need>;
Q_DECLARE_METATYPE(Needs)

class tst_FormScale : public QObject
{
    Q_OBJECT

private slots:
    void factor_data();
    void factor();
    void scaledRect_data();
    void scaledRect();
    void scaledSize();
};

void tst_FormScale::factor_data()
{
    QTest::addColumn<Needs>("needs");
    QTest::addColumn<double>("most");
    QTest::addColumn<double>("factor");

    // clang-format off
    QTest::newRow("nothing to fit") << Needs{} << 8.0 << 1.0;
    QTest::newRow("everything fits") << Needs{{88, 89}, {13, 13}, {0, 34}} << 8.0 << 1.0;
    QTest::newRow("room to spare never shrinks the form") << Needs{{10, 100}} << 8.0 << 1.0;
    QTest::newRow("one caption too wide") << Needs{{96, 89}, {13, 17}} << 8.0 << 96.0 / 89;
    QTest::newRow("the neediest counts") << Needs{{96, 89}, {19, 13}, {41, 34}} << 8.0
                                         << 19.0 / 13;
    QTest::newRow("no room given counts for nothing") << Needs{{20, 0}, {20, -5}} << 8.0 << 1.0;
    QTest::newRow("no larger than the screen allows") << Needs{{300, 100}} << 2.5 << 2.5;
    QTest::newRow("a screen smaller than the form") << Needs{{300, 100}} << 0.8 << 1.0;
    // clang-format on
}

void tst_FormScale::factor()
{
    QFETCH(Needs, needs);
    QFETCH(double, most);
    QTEST(FormScale::factor(needs, most), "factor");
}

void tst_FormScale::scaledRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("scaled");

    // clang-format off
    QTest::newRow("factor 1 keeps the rectangle") << QRect(10, 26, 89, 17) << 1.0
                                                  << QRect(10, 26, 89, 17);
    QTest::newRow("whole numbers") << QRect(10, 26, 89, 17) << 2.0 << QRect(20, 52, 178, 34);
    QTest::newRow("near edges down, far edges up") << QRect(10, 26, 89, 17) << 96.0 / 89
                                                   << QRect(10, 28, 97, 19);
    QTest::newRow("at the origin") << QRect(0, 0, 331, 230) << 1.25 << QRect(0, 0, 414, 288);
    QTest::newRow("a product a hair off a whole number") << QRect(89, 0, 89, 1) << 96.0 / 89
                                                         << QRect(96, 0, 96, 2);
    // clang-format on
}

void tst_FormScale::scaledRect()
{
    QFETCH(QRect, rect);
    QFETCH(double, factor);
    QFETCH(QRect, scaled);
    QCOMPARE(FormScale::scaled(rect, factor), scaled);
    // Never smaller than asked.
    QVERIFY(scaled.width() >= rect.width() * factor - 1e-9);
    QVERIFY(scaled.height() >= rect.height() * factor - 1e-9);
}

void tst_FormScale::scaledSize()
{
    QCOMPARE(FormScale::scaled(QSize(331, 230), 1.0), QSize(331, 230));
    QCOMPARE(FormScale::scaled(QSize(331, 230), 96.0 / 89), QSize(358, 249));
    QCOMPARE(FormScale::scaled(QSize(304, 182), 1.5), QSize(456, 273));
}

QTEST_GUILESS_MAIN(tst_FormScale)
#include "tst_formscale.moc"
