// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "core/Translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// The language the program speaks, from the desktop's list of languages, and Qt's own texts
// in the same language.
namespace {

const QString Folder = QStringLiteral(GORVIK_TRANSLATIONS_DIR);

// A text of the program's own, as the window's Exit button shows it.
QString exitCaption()
{
    return QCoreApplication::translate("frmGORVIK", "Exit");
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void chosenLanguage_data();
    void chosenLanguage();
    void qtStandardButtons_data();
    void qtStandardButtons();
};

void tst_Translations::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("exit");

    QTest::newRow("German") << QStringList{"de"} << "de"
                            << "Beenden";
    QTest::newRow("as the desktop lists it") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << "fr"
                                             << "Quitter";
    QTest::newRow("a region without its own translation") << QStringList{"es-MX"} << "es"
                                                          << "Salir";
    QTest::newRow("Italian") << QStringList{"it"} << "it"
                             << "Esci";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja"
                              << "終了";
    QTest::newRow("an untranslated language, then one translated")
        << QStringList{"nl-NL", "de-DE"} << "de"
        << "Beenden";
    QTest::newRow("English before a translated language")
        << QStringList{"en-GB", "de-DE"} << QString() << "Exit";
    QTest::newRow("no language translated") << QStringList{"nl", "pt-BR"} << QString() << "Exit";
    QTest::newRow("the C locale") << QStringList{"C"} << QString() << "Exit";
    QTest::newRow("nothing said") << QStringList() << QString() << "Exit";
}

void tst_Translations::chosenLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QFETCH(QString, exit);
    {
        Translations translations;
        translations.load(languages, Folder);
        QCOMPARE(translations.language(), chosen);
        QCOMPARE(exitCaption(), QStringLiteral("Exit"));
        translations.install();
        QCOMPARE(exitCaption(), exit);
    }
    // Gone with the object.
    QCOMPARE(exitCaption(), QStringLiteral("Exit"));
}

void tst_Translations::qtStandardButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("English") << "en"
                             << "Cancel";
    QTest::newRow("German") << "de"
                            << "Abbrechen";
    QTest::newRow("French") << "fr"
                            << "Annuler";
    QTest::newRow("Spanish") << "es"
                             << "Cancelar";
    QTest::newRow("Italian") << "it"
                             << "Annulla";
    QTest::newRow("Japanese") << "ja"
                              << "キャンセル";
}

void tst_Translations::qtStandardButtons()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    Translations translations;
    translations.load({language}, Folder);
    translations.install();
    // The buttons of the wiring box, as Qt makes them.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Gorvik"), QStringLiteral("text"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), cancel);
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
