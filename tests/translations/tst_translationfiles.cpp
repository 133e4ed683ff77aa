// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The translation files as the sources ask for them: lupdate finds nothing in src/ that a
// language lacks and nothing a language has that src/ no longer says; every text is
// translated, with the same arguments as its source text.
namespace {

struct Message
{
    QString translation;
    QString type;
};

struct TranslationFile
{
    QString language;
    // Context, source text and disambiguation, one key.
    QMap<QString, Message> messages;
};

std::optional<TranslationFile> read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    TranslationFile ts;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message")
            ts.messages.insert(context + u'\x1f' + source + u'\x1f' + comment, message);
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            source.clear();
            comment.clear();
            message = Message();
        } else if (name == u"source") {
            source = xml.readElementText();
        } else if (name == u"comment") {
            comment = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return ts;
}

QStringList arguments(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : argument.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

QString shown(const QString &key)
{
    QStringList parts = key.split(u'\x1f');
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class tst_TranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void upToDateAndComplete_data();
    void upToDateAndComplete();
};

void tst_TranslationFiles::upToDateAndComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(GORVIK_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

void tst_TranslationFiles::upToDateAndComplete()
{
    QFETCH(QString, language);
    const QString path = QDir(QStringLiteral(SOURCE_DIR))
                             .filePath(QStringLiteral("translations/gorvik_%1.ts").arg(language));
    QString error;
    const std::optional<TranslationFile> committed = read(path, &error);
    QVERIFY2(committed, qPrintable(error));
    // lrelease takes the plural rules from it.
    QCOMPARE(QLocale(committed->language).language(), QLocale(language).language());

    // What lupdate makes of a copy, from the sources as they are.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(path).fileName());
    QVERIFY(QFile::copy(path, copy));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(SOURCE_DIR));
    lupdate.start(QStringLiteral(LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("src"),
                   QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    const std::optional<TranslationFile> updated = read(copy, &error);
    QVERIFY2(updated, qPrintable(error));

    QStringList faults;
    for (auto it = updated->messages.cbegin(); it != updated->messages.cend(); ++it) {
        if (!committed->messages.contains(it.key()))
            faults << QStringLiteral("new in the sources: ") + shown(it.key());
    }
    for (auto it = committed->messages.cbegin(); it != committed->messages.cend(); ++it) {
        if (!updated->messages.contains(it.key()))
            faults << QStringLiteral("gone from the sources: ") + shown(it.key());
        else if (!it->type.isEmpty() || it->translation.isEmpty())
            faults << QStringLiteral("not translated: ") + shown(it.key());
        else if (arguments(it->translation) != arguments(it.key().section(u'\x1f', 1, 1)))
            faults << QStringLiteral("other arguments: ") + shown(it.key());
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(faults.join(u'\n') +
                        QStringLiteral("\n(cmake --build <build> --target update_translations, "
                                       "then translate)")));
}

QTEST_APPLESS_MAIN(tst_TranslationFiles)
#include "tst_translationfiles.moc"
