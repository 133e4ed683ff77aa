// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "core/Contrast.h"

#include <QTest>

class tst_Contrast : public QObject
{
    Q_OBJECT

private slots:
    void relativeLuminance_data();
    void relativeLuminance();
    void ratio_data();
    void ratio();
    void legibleText_data();
    void legibleText();
};

void tst_Contrast::relativeLuminance_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("luminance");

    // clang-format off
    QTest::newRow("black") << QColor(QRgb(0x000000)) << 0.0;
    QTest::newRow("white") << QColor(QRgb(0xFFFFFF)) << 1.0;
    QTest::newRow("red") << QColor(QRgb(0xFF0000)) << 0.2126;
    QTest::newRow("green") << QColor(QRgb(0x00FF00)) << 0.7152;
    QTest::newRow("blue") << QColor(QRgb(0x0000FF)) << 0.0722;
    QTest::newRow("mid grey") << QColor(QRgb(0x808080)) << 0.21586;
    QTest::newRow("light grey E0") << QColor(QRgb(0xE0E0E0)) << 0.74540;
    QTest::newRow("below the linear knee") << QColor(QRgb(0x0A0A0A)) << 0.00304;
    // clang-format on
}

void tst_Contrast::relativeLuminance()
{
    QFETCH(QColor, colour);
    QFETCH(double, luminance);
    QVERIFY2(qAbs(Contrast::relativeLuminance(colour) - luminance) < 0.00001,
             qPrintable(QString::number(Contrast::relativeLuminance(colour), 'f', 6)));
}

void tst_Contrast::ratio_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");

    // clang-format off
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor(QRgb(0x336699)) << QColor(QRgb(0x336699)) << 1.0;
    QTest::newRow("white on the light grey") << QColor(Qt::white) << QColor(QRgb(0xE0E0E0)) << 1.3201;
    QTest::newRow("black on the light grey") << QColor(Qt::black) << QColor(QRgb(0xE0E0E0)) << 15.9081;
    QTest::newRow("white on red") << QColor(Qt::white) << QColor(QRgb(0xFF0000)) << 3.9985;
    QTest::newRow("black on red") << QColor(Qt::black) << QColor(QRgb(0xFF0000)) << 5.2520;
    QTest::newRow("black on green") << QColor(Qt::black) << QColor(QRgb(0x00FF00)) << 15.3040;
    QTest::newRow("black on yellow") << QColor(Qt::black) << QColor(QRgb(0xFFFF00)) << 19.5560;
    QTest::newRow("767676 on white, just legible") << QColor(QRgb(0x767676)) << QColor(Qt::white) << 4.5422;
    QTest::newRow("777777 on white, just not") << QColor(QRgb(0x777777)) << QColor(Qt::white) << 4.4781;
    QTest::newRow("blue on black") << QColor(QRgb(0x0000FF)) << QColor(Qt::black) << 2.4440;
    QTest::newRow("alpha is ignored") << QColor(0, 0, 0, 10) << QColor(Qt::white) << 21.0;
    // clang-format on
}

void tst_Contrast::ratio()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(Contrast::ratio(first, second) - ratio) < 0.0001,
             qPrintable(QString::number(Contrast::ratio(first, second), 'f', 4)));
}

void tst_Contrast::legibleText_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("text");

    // clang-format off
    QTest::newRow("dark theme's white on the light grey")
        << QColor(QRgb(0xE0E0E0)) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("light theme's black on the light grey")
        << QColor(QRgb(0xE0E0E0)) << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("dark theme's text on its button") << QColor(QRgb(0x353535)) << QColor(QRgb(0xEEEEEE))
                                                     << QColor(QRgb(0xEEEEEE));
    QTest::newRow("grey text on a dark button") << QColor(QRgb(0x353535)) << QColor(QRgb(0x606060))
                                                << QColor(Qt::white);
    QTest::newRow("white on red") << QColor(QRgb(0xFF0000)) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("white on green") << QColor(QRgb(0x00FF00)) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("white on yellow") << QColor(QRgb(0xFFFF00)) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("black on navy") << QColor(QRgb(0x000080)) << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("mid grey, neither reads well")
        << QColor(QRgb(0x777777)) << QColor(QRgb(0x777777)) << QColor(Qt::black);
    // clang-format on
}

void tst_Contrast::legibleText()
{
    QFETCH(QColor, background);
    QFETCH(QColor, preferred);
    const QColor text = Contrast::legibleText(background, preferred);
    QTEST(text, "text");
    QVERIFY(Contrast::ratio(background, text) >= Contrast::Legible);
}

QTEST_GUILESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
