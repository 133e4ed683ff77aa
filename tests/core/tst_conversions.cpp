// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "core/Conversions.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

using Conversions::decimalText;
using Conversions::numberOfText;
using Conversions::roundToInt16;
using Conversions::trimSpaces;

namespace {

const double Infinity = std::numeric_limits<double>::infinity();

// QCOMPARE on doubles is fuzzy; these conversions must be exact.
bool sameDouble(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

class tst_Conversions : public QObject
{
    Q_OBJECT

private slots:
    void readsNumbers_data();
    void readsNumbers();
    void readsHugeAndTinyMagnitudes_data();
    void readsHugeAndTinyMagnitudes();
    void readsVeryLongTextsWhole_data();
    void readsVeryLongTextsWhole();
    void readsLikeTheCompiler_data();
    void readsLikeTheCompiler();
    void textToInt16_data();
    void textToInt16();
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void integerDecimalText_data();
    void integerDecimalText();
    void floatDecimalText_data();
    void floatDecimalText();
    void floatDecimalTextReadsBack_data();
    void floatDecimalTextReadsBack();
    void trimsSpacesOnly_data();
    void trimsSpacesOnly();
};

void tst_Conversions::readsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // clang-format off
    QTest::newRow("digit") << "3" << 3.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("fraction above half") << "3.5" << 3.5;
    QTest::newRow("port name") << "COM3" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("minus only") << "-" << 0.0;
    QTest::newRow("plus only") << "+" << 0.0;
    QTest::newRow("sign and point") << "-." << 0.0;
    QTest::newRow("blank between digits") << "1 2" << 12.0;
    QTest::newRow("blanks around") << " 7 " << 7.0;
    QTest::newRow("tab and line feed between digits") << "\t1\n5" << 15.0;
    QTest::newRow("blank after sign") << " - 3" << -3.0;
    QTest::newRow("negative") << "-2" << -2.0;
    QTest::newRow("explicit plus") << "+4" << 4.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent, negative") << "1.5E-1" << 0.15;
    QTest::newRow("D exponent") << "2D2" << 200.0;
    QTest::newRow("d exponent with plus") << "2d+1" << 20.0;
    QTest::newRow("blanks inside exponent") << "1 e - 2" << 0.01;
    QTest::newRow("exponent marker without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "2e+" << 2.0;
    QTest::newRow("exponent stops at letter") << "2e+x5" << 2.0;
    QTest::newRow("hexadecimal") << "&H1F" << 31.0;
    QTest::newRow("hexadecimal FF") << "&HFF" << 255.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("hexadecimal without digits") << "&H" << 0.0;
    QTest::newRow("hexadecimal stops at non-digit") << "&H1G2" << 1.0;
    QTest::newRow("hexadecimal E is a digit") << "&H1E2" << 482.0;
    QTest::newRow("hexadecimal with blanks") << " & H 1 0" << 16.0;
    QTest::newRow("hexadecimal above 32 bits") << "&H100000000" << 4294967296.0;
    QTest::newRow("octal") << "&o17" << 15.0;
    QTest::newRow("octal upper case") << "&O777" << 511.0;
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("sign before ampersand") << "-&H10" << 0.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("other radix letter") << "&B101" << 0.0;
    QTest::newRow("trailing letters") << "3abc" << 3.0;
    QTest::newRow("one point zero") << "1.0" << 1.0;
    QTest::newRow("below one") << "0.6" << 0.6;
    QTest::newRow("no integer digits") << ".5" << 0.5;
    QTest::newRow("no fraction digits") << "5." << 5.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("minus after digits stops") << "12-3" << 12.0;
    QTest::newRow("comma is no decimal point") << "2,5" << 2.0;
    QTest::newRow("carriage return stops") << "1\r2" << 1.0;
    QTest::newRow("leading carriage return") << "\r5" << 0.0;
    QTest::newRow("double sign") << "--3" << 0.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("zero with exponent") << "0e999999" << 0.0;
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0663") << 0.0;
    QTest::newRow("full-width digit after ASCII") << QString::fromUtf8("1\uFF12") << 1.0;
    QTest::newRow("non-breaking space stops") << QString::fromUtf8("1\u00A02") << 1.0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << 1.7976931348623157e308;
    QTest::newRow("smallest subnormal") << "4.9406564584124654e-324" << 4.9406564584124654e-324;
    QTest::newRow("rounds to nearest double") << "0.1" << 0.1;
    QTest::newRow("halfway rounds to even") << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("just above halfway rounds up")
        << "9007199254740993.0000000000000000000001" << 9007199254740994.0;
    // clang-format on
}

void tst_Conversions::readsNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double actual = numberOfText(text);
    QVERIFY2(sameDouble(actual, expected), qPrintable(QStringLiteral("%1 read as %2, expected %3")
                                                          .arg(text)
                                                          .arg(actual, 0, 'g', 17)
                                                          .arg(expected, 0, 'g', 17)));
}

void tst_Conversions::readsHugeAndTinyMagnitudes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // clang-format off
    QTest::newRow("too large") << "1e400" << Infinity;
    QTest::newRow("too large negative") << "-1e400" << -Infinity;
    QTest::newRow("just past the largest double") << "1.8e308" << Infinity;
    QTest::newRow("too small") << "1e-400" << 0.0;
    QTest::newRow("too small negative") << "-1e-400" << 0.0;
    QTest::newRow("just below half the smallest") << "2.4703282292062327e-324" << 0.0;
    QTest::newRow("just above half the smallest")
        << "2.4703282292062328e-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("huge exponent") << "1e99999999999999999999" << Infinity;
    QTest::newRow("huge negative exponent") << "1e-99999999999999999999" << 0.0;
    QTest::newRow("hexadecimal too large") << "&H" + QString(300, u'F') << Infinity;
    QTest::newRow("octal too large") << "&O" + QString(400, u'7') << Infinity;
    QTest::newRow("hexadecimal leading zeros") << "&H" + QString(400, u'0') + "1" << 1.0;
    // clang-format on
}

void tst_Conversions::readsHugeAndTinyMagnitudes()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double actual = numberOfText(text);
    QVERIFY2(sameDouble(actual, expected), qPrintable(QString::number(actual, 'g', 17)));
}

void tst_Conversions::readsVeryLongTextsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const qsizetype length = 4 * 1024 * 1024;
    // clang-format off
    QTest::newRow("blanks before a digit") << QString(length, u' ') + "9" << 9.0;
    QTest::newRow("digits overflow") << QString(length, u'9') << Infinity;
    QTest::newRow("one and many zeros, scaled back")
        << "1" + QString(length, u'0') + "e-" + QString::number(length) << 1.0;
    QTest::newRow("many leading fraction zeros")
        << "0." + QString(length, u'0') + "25e" + QString::number(length) << 0.25;
    QTest::newRow("far non-zero digit breaks a tie")
        << "9007199254740993" + QString(length, u'0') + "1e-" + QString::number(length + 1)
        << 9007199254740994.0;
    QTest::newRow("digits with blanks between")
        << QStringLiteral("0 ").repeated(length / 2) + "42" << 42.0;
    QTest::newRow("long hexadecimal") << "&H" + QString(length, u'F') << Infinity;
    QTest::newRow("long exponent") << "1e" + QString(length, u'9') << Infinity;
    QTest::newRow("long stop") << "5" + QString(length, u'x') << 5.0;
    // clang-format on
}

void tst_Conversions::readsVeryLongTextsWhole()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double actual = numberOfText(text);
    QVERIFY2(sameDouble(actual, expected), qPrintable(QString::number(actual, 'g', 17)));
}

// The compiler reads the same digits as a literal, correctly rounded.
#define LITERAL_ROW(literal) QTest::newRow(#literal) << QStringLiteral(#literal) << double(literal)

void tst_Conversions::readsLikeTheCompiler_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    LITERAL_ROW(123456789012345678901234567890.0);
    LITERAL_ROW(0.000000000000000000001234);
    LITERAL_ROW(3.14159265358979323846264338327950288);
    LITERAL_ROW(2.2250738585072011e-308);
    LITERAL_ROW(2.4703282292062328e-324);
    LITERAL_ROW(8.98846567431158e307);
    LITERAL_ROW(1.00000000000000011102230246251565404236316680908203125);
    LITERAL_ROW(1.00000000000000011102230246251565404236316680908203124);
    LITERAL_ROW(6.02214076e23);
    LITERAL_ROW(0.3);
    LITERAL_ROW(1448.2);
}

void tst_Conversions::readsLikeTheCompiler()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QVERIFY2(sameDouble(numberOfText(text), expected),
             qPrintable(QString::number(numberOfText(text), 'g', 17)));
}

void tst_Conversions::textToInt16_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");

    // clang-format off
    QTest::newRow("three") << "3" << true << 3;
    QTest::newRow("two and a half") << "2.5" << true << 2;
    QTest::newRow("three and a half") << "3.5" << true << 4;
    QTest::newRow("port name") << "COM3" << true << 0;
    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("blanks between digits") << "1 2" << true << 12;
    QTest::newRow("blanks around") << " 7 " << true << 7;
    QTest::newRow("tab and line feed") << "\t1\n5" << true << 15;
    QTest::newRow("negative") << "-2" << true << -2;
    QTest::newRow("exponent") << "1e3" << true << 1000;
    QTest::newRow("small exponent") << "1.5E-1" << true << 0;
    QTest::newRow("hexadecimal") << "&H1F" << true << 31;
    QTest::newRow("octal") << "&o17" << true << 15;
    QTest::newRow("trailing letters") << "3abc" << true << 3;
    QTest::newRow("one point zero") << "1.0" << true << 1;
    QTest::newRow("above half") << "0.6" << true << 1;
    QTest::newRow("too large for a double") << "1e400" << false << 0;
    QTest::newRow("half above the largest") << "32767.5" << false << 0;
    QTest::newRow("largest") << "32767" << true << 32767;
    QTest::newRow("smallest") << "-32768" << true << -32768;
    QTest::newRow("half below the smallest") << "-32768.5" << true << -32768;
    QTest::newRow("beyond the smallest") << "-32769" << false << 0;
    QTest::newRow("hexadecimal beyond 16 bits") << "&HFFFF" << false << 0;
    // clang-format on
}

void tst_Conversions::textToInt16()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    const std::optional<qint16> value = roundToInt16(numberOfText(text));
    QCOMPARE(value.has_value(), fits);
    if (fits)
        QCOMPARE(int(*value), expected);
}

void tst_Conversions::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");

    // clang-format off
    QTest::newRow("0.5") << 0.5 << true << 0;
    QTest::newRow("1.5") << 1.5 << true << 2;
    QTest::newRow("2.5") << 2.5 << true << 2;
    QTest::newRow("3.5") << 3.5 << true << 4;
    QTest::newRow("-0.5") << -0.5 << true << 0;
    QTest::newRow("-1.5") << -1.5 << true << -2;
    QTest::newRow("-2.5") << -2.5 << true << -2;
    QTest::newRow("just below half") << 0.49999999999999994 << true << 0;
    QTest::newRow("just above half") << 2.5000000000000004 << true << 3;
    QTest::newRow("negative just above half") << -2.5000000000000004 << true << -3;
    QTest::newRow("negative zero") << -0.0 << true << 0;
    QTest::newRow("32767.4") << 32767.4 << true << 32767;
    QTest::newRow("32767.5") << 32767.5 << false << 0;
    QTest::newRow("-32768.5") << -32768.5 << true << -32768;
    QTest::newRow("-32768.6") << -32768.6 << false << 0;
    QTest::newRow("-32769.5") << -32769.5 << false << 0;
    QTest::newRow("far beyond") << 1e300 << false << 0;
    QTest::newRow("infinity") << Infinity << false << 0;
    QTest::newRow("negative infinity") << -Infinity << false << 0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << 0;
    // clang-format on
}

void tst_Conversions::roundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    const std::optional<qint16> rounded = roundToInt16(value);
    QCOMPARE(rounded.has_value(), fits);
    if (fits)
        QCOMPARE(int(*rounded), expected);
}

void tst_Conversions::integerDecimalText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("port") << qint64(3) << "3";
    QTest::newRow("negative") << qint64(-15) << "-15";
    QTest::newRow("thousands have no separator") << qint64(1234567) << "1234567";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "9223372036854775807";
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9223372036854775808";
    // clang-format on
}

void tst_Conversions::integerDecimalText()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(decimalText(value), expected);
}

void tst_Conversions::floatDecimalText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("whole") << 1440.0f << "1440";
    QTest::newRow("negative whole") << -15.0f << "-15";
    QTest::newRow("half") << 12.5f << "12.5";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("tenth") << 0.1f << "0.1";
    QTest::newRow("negative fraction") << -0.75f << "-0.75";
    QTest::newRow("shortest of a float, not of a double") << 3.14159274f << "3.1415927";
    QTest::newRow("small, no exponent") << 1e-7f << "0.0000001";
    QTest::newRow("large, no exponent") << 1e10f << "10000000000";
    QTest::newRow("beyond 24 bits") << 16777217.0f << "16777216";
    QTest::newRow("thousands have no separator") << 1234567.0f << "1234567";
    // clang-format on
}

void tst_Conversions::floatDecimalText()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(decimalText(value), expected);
}

void tst_Conversions::floatDecimalTextReadsBack_data()
{
    QTest::addColumn<float>("value");

    // clang-format off
    QTest::newRow("third") << 1.0f / 3.0f;
    QTest::newRow("negative seventh") << -1.0f / 7.0f;
    QTest::newRow("largest") << std::numeric_limits<float>::max();
    QTest::newRow("smallest normal") << std::numeric_limits<float>::min();
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min();
    QTest::newRow("above one") << std::nextafter(1.0f, 2.0f);
    QTest::newRow("frequency") << 14.2505f;
    // clang-format on
}

void tst_Conversions::floatDecimalTextReadsBack()
{
    QFETCH(float, value);
    const QString text = decimalText(value);
    QVERIFY2(!text.contains(u'e') && !text.contains(u'E') && !text.contains(u' ') &&
                 !text.contains(u','),
             qPrintable(text));
    QVERIFY2(float(numberOfText(text)) == value, qPrintable(text));
    // One digit fewer must not read back: the text is the shortest.
    if (text.contains(u'.')) {
        const QString shorter = text.left(text.size() - 1);
        QVERIFY2(float(numberOfText(shorter)) != value, qPrintable(text));
    }
}

void tst_Conversions::trimsSpacesOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("spaces only") << "   "
                                 << "";
    QTest::newRow("spaces around") << "  COM3  "
                                   << "COM3";
    QTest::newRow("inner spaces stay") << " a b "
                                       << "a b";
    QTest::newRow("tabs stay") << "\t a \t"
                               << "\t a \t";
    QTest::newRow("line feed stays") << " a\n "
                                     << "a\n";
    QTest::newRow("non-breaking space stays")
        << QString::fromUtf8("\u00A0a ") << QString::fromUtf8("\u00A0a");
    // clang-format on
}

void tst_Conversions::trimsSpacesOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(trimSpaces(text), expected);
}

// The same checks with the process and Qt set to a language that writes "2,5".
class tst_ConversionsUnderCommaLocale : public tst_Conversions
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void localeReallyUsesComma();

private:
    bool setCommaLocale();

    QTemporaryDir m_localeDir;
    bool m_cLibraryHasComma = false;
};

bool tst_ConversionsUnderCommaLocale::setCommaLocale()
{
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',')
            return true;
    }
    return false;
}

void tst_ConversionsUnderCommaLocale::initTestCase()
{
    m_cLibraryHasComma = setCommaLocale();
    // Most machines generate few locales; compile one of the test's own when possible.
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (!m_cLibraryHasComma && !localedef.isEmpty() && m_localeDir.isValid()) {
        QProcess compile;
        compile.start(localedef, {QStringLiteral("-i"), QStringLiteral("de_DE"),
                                  QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                  m_localeDir.filePath(QStringLiteral("de_DE.UTF-8"))});
        compile.waitForFinished(60000);
        qputenv("LOCPATH", QFile::encodeName(m_localeDir.path()));
        m_cLibraryHasComma = setCommaLocale();
    }
    if (!m_cLibraryHasComma)
        qWarning("No C library locale with a decimal comma; only Qt's default locale changes.");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_ConversionsUnderCommaLocale::cleanupTestCase()
{
    std::setlocale(LC_ALL, "C");
    qunsetenv("LOCPATH");
    QLocale::setDefault(QLocale::c());
}

// Shows that a reading that followed the locale would fail the checks above.
void tst_ConversionsUnderCommaLocale::localeReallyUsesComma()
{
    QCOMPARE(QLocale().toString(2.5), QStringLiteral("2,5"));
    if (!m_cLibraryHasComma)
        QSKIP("No C library locale with a decimal comma on this machine.");
    QCOMPARE(std::strtod("2.5", nullptr), 2.0);
    QCOMPARE(std::strtod("2,5", nullptr), 2.5);
}

int main(int argc, char **argv)
{
    int failures = 0;
    {
        tst_Conversions test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        tst_ConversionsUnderCommaLocale test;
        failures += QTest::qExec(&test, argc, argv);
    }
    return failures;
}

#include "tst_conversions.moc"
