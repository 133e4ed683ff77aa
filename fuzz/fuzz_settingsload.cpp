// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

// Takes arbitrary bytes as the operator's GORVIK.ini, loads the settings as the program
// does at start, saves them back as it does at exit, and stops at the first result that
// would cost the operator a setting: a crash, a stored value that does not load again
// as it was saved, or anything of the old file lost without a copy kept aside.

#include "core/Conversions.h"
#include "core/SettingsStore.h"
#include "core/StoredSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

using Conversions::trimSpaces;

namespace {

const QString IniName = QStringLiteral("GORVIK.ini");
// What the store gives for a key it does not find; no real setting holds this text.
const QString Absent = QStringLiteral("\u0001absent");

// Made once per process; emptied before every input.
QTemporaryDir *workFolder = nullptr;
QByteArray currentInput;

// Control characters spelt out, so that a NUL in a value does not cut the report short.
QString shown(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'\\')
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

void require(bool holds, const char *what, const QString &detail = QString())
{
    if (holds)
        return;
    std::fprintf(stderr, "\nBROKEN: %s\n  %s\n  input (%lld bytes, escaped): %s\n", what,
                 qUtf8Printable(detail), static_cast<long long>(currentInput.size()),
                 currentInput.toPercentEncoding(" =[];,\"@()\\").constData());
    std::abort();
}

QString storeFolder()
{
    return workFolder->filePath(QStringLiteral("store"));
}

QString referenceFolder()
{
    return workFolder->filePath(QStringLiteral("reference"));
}

void emptyWorkFolder()
{
    QDir root(workFolder->path());
    const auto entries =
        root.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    require(root.mkpath(QStringLiteral("store")) && root.mkpath(QStringLiteral("reference")),
            "cannot prepare the work folder", root.path());
}

// QSettings reuses what it parsed of a path while the file's size and modification time
// stay the same; inputs follow each other within a millisecond, so every file gets a
// time of its own and each read parses the bytes on disk.
void giveFreshTime(const QString &path)
{
    static qint64 stamp = 0;
    QFile file(path);
    const bool done =
        file.open(QIODevice::ReadOnly) &&
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + ++stamp, Qt::UTC),
                         QFileDevice::FileModificationTime);
    require(done, "cannot set the file's time", path);
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                file.write(bytes) == bytes.size(),
            "cannot write the input file", path);
    file.close();
    giveFreshTime(path);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file line by line, each line as shown().
QString shownFile(const QString &path)
{
    return QStringLiteral("file:\n    ") +
           shown(QString::fromUtf8(readBytes(path)))
               .replace(QStringLiteral("\\u000a"), QStringLiteral("\n    "));
}

struct IniContent
{
    bool formatError = false;
    std::set<QString> keys;
    // Keys whose value QSettings read as a list (unquoted commas), and as an empty one.
    std::set<QString> lists;
    std::set<QString> emptyLists;
};

// The key a reader reaches when it names this one: QSettings drops empty parts.
QString namedKey(const QString &key)
{
    return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

// What QSettings itself makes of a file.
IniContent contentOf(const QString &path)
{
    giveFreshTime(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setFallbacksEnabled(false);
    IniContent content;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        // A hand-written key such as "\x" is listed as "/x", which no reader can name (it
        // would reach "x"); QSettings may write it back as "x".
        if (key == namedKey(key)) {
            const QVariant value = settings.value(key);
            content.keys.insert(key);
            if (value.typeId() == QMetaType::QStringList ||
                value.typeId() == QMetaType::QVariantList) {
                content.lists.insert(key);
                if (value.toStringList().isEmpty())
                    content.emptyLists.insert(key);
            }
        }
    }
    content.formatError = settings.status() == QSettings::FormatError;
    return content;
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isName(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isNameCharacter);
}

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.mid(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

QByteArray trimmed(QByteArray text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.mid(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// A file as a person plainly writes one: sections and keys named with letters, digits
// and '_', values of printable ASCII with no quotes, escapes or '@' types, comments
// after ';'. Nothing about it is unparseable, so it must never be copied aside.
bool isPlainlyWritten(const QByteArray &bytes)
{
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!std::all_of(line.begin(), line.end(),
                         [](char c) { return (c >= 0x20 && c < 0x7f) || c == '\t'; }))
            return false;
        line = trimmed(line);
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']') || !isName(line.mid(1, line.size() - 2)))
                return false;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || !isName(trimmed(line.left(equals))))
            return false;
        QByteArray value = line.mid(equals + 1);
        if (const qsizetype comment = value.indexOf(';'); comment >= 0)
            value = value.left(comment);
        value = trimmed(value);
        if (value.startsWith('@') || value.contains('"') || value.contains('\\'))
            return false;
    }
    return true;
}

QStringList brokenCopies()
{
    return QDir(storeFolder()).entryList({IniName + QStringLiteral(".broken-*")}, QDir::Files);
}

// What loading must give after saving a snapshot of the loaded settings: the save trims
// the texts and stores the auto-open box as a flag.
StoredSettings reloadedFrom(const StoredSettings &loaded)
{
    StoredSettings expected = loaded;
    expected.TCPPort = trimSpaces(loaded.TCPPort);
    expected.TCPHost = trimSpaces(loaded.TCPHost);
    expected.AutoOpen = loaded.AutoOpen == 1 ? 1 : 0;
    expected.MacroRx = trimSpaces(loaded.MacroRx);
    expected.MacroTx = trimSpaces(loaded.MacroTx);
    return expected;
}

void requireSame(const StoredSettings &got, const StoredSettings &expected)
{
    const auto text = [](const StoredSettings &s) {
        return QStringLiteral("COMPORT=%1 LINK=%2 TCPPORT=[%3] TCPIP=[%4] AUTO=%5 MACRORX=[%6] "
                              "MACROTX=[%7] AUTOPTT=%8 ONTOP=%9 TOP=%10 LEFT=%11 INPUTLINE=[%12] "
                              "SOURCELINE=[%13] INPUTACTIVE=[%14] TXTIMEOUT=[%15] "
                              "INPUTDEVICE=[%16] INPUTKEY=[%17]")
            .arg(s.ComPortNum)
            .arg(int(s.Link))
            .arg(s.TCPPort, s.TCPHost)
            .arg(s.AutoOpen)
            .arg(s.MacroRx, s.MacroTx)
            .arg(int(s.AutoPtt))
            .arg(int(s.StaysOnTop))
            .arg(double(s.Top), 0, 'g', 9)
            .arg(double(s.Left), 0, 'g', 9)
            .arg(s.Footswitch.inputLine, s.Footswitch.sourceLine, s.Footswitch.inputActive,
                 s.Footswitch.txTimeout, s.Footswitch.inputDevice, s.Footswitch.inputKey);
    };
    const bool same = got.ComPortNum == expected.ComPortNum && got.Link == expected.Link &&
                      got.TCPPort == expected.TCPPort && got.TCPHost == expected.TCPHost &&
                      got.AutoOpen == expected.AutoOpen && got.MacroRx == expected.MacroRx &&
                      got.MacroTx == expected.MacroTx && got.AutoPtt == expected.AutoPtt &&
                      got.StaysOnTop == expected.StaysOnTop && got.Top == expected.Top &&
                      got.Left == expected.Left &&
                      got.Footswitch.inputLine == expected.Footswitch.inputLine &&
                      got.Footswitch.sourceLine == expected.Footswitch.sourceLine &&
                      got.Footswitch.inputActive == expected.Footswitch.inputActive &&
                      got.Footswitch.txTimeout == expected.Footswitch.txTimeout &&
                      got.Footswitch.inputDevice == expected.Footswitch.inputDevice &&
                      got.Footswitch.inputKey == expected.Footswitch.inputKey;
    require(same, "the saved settings load as other values",
            QStringLiteral("got      %1\n  expected %2").arg(text(got), text(expected)));
}

std::set<QString> writtenKeys(const SettingsSnapshot &snapshot)
{
    std::set<QString> keys;
    for (const SettingWrite &write : settingsToWrite(snapshot))
        keys.insert(StoredSettingsKeys::SetupSection + u'/' + write.key);
    return keys;
}

// A list's texts. The store reads a list written by hand as it stands in the file, but a
// file QSettings rebuilds gets its own spacing ("a,b" becomes "a, b"); the texts must stay
// the same.
QStringList listTexts(const QString &text)
{
    QStringList texts;
    for (QStringView part : QStringView(text).split(u','))
        texts << trimBlanks(part).toString();
    return texts;
}

// A key as the program names it: its section, and the key within it.
std::pair<QString, QString> sectionAndKey(const QString &keyPath)
{
    const qsizetype slash = keyPath.indexOf(u'/');
    if (slash < 0)
        return {QStringLiteral("General"), keyPath};
    return {keyPath.left(slash), keyPath.mid(slash + 1)};
}

// What the program reads for each key of the file, by the store's own rules.
std::map<QString, QString> programValues(const QString &folder, const IniContent &content)
{
    std::map<QString, QString> values;
    SettingsStore store(folder);
    for (const QString &keyPath : content.keys) {
        const auto [section, key] = sectionAndKey(keyPath);
        // "[General]" in any case stands for the keys outside every section; a section that
        // only looks like it cannot be named through the store.
        if (keyPath.contains(u'/') && section.compare(u"General", Qt::CaseInsensitive) == 0)
            continue;
        values[keyPath] = store.read(StoredSettingsKeys::Program, section, key, Absent);
    }
    return values;
}

void suppressMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Parsing warnings for every odd input would drown the fuzzer's own output.
    qInstallMessageHandler(suppressMessages);
    static QCoreApplication application(*argc, *argv);
    // Removed again when the run ends normally.
    static QTemporaryDir folder;
    workFolder = &folder;
    if (!workFolder->isValid()) {
        std::fprintf(stderr, "Cannot make a temporary folder.\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    currentInput = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    emptyWorkFolder();
    const QString iniPath = QDir(storeFolder()).filePath(IniName);
    const QString referencePath = QDir(referenceFolder()).filePath(IniName);
    writeBytes(referencePath, currentInput);
    const IniContent before = contentOf(referencePath);
    const std::map<QString, QString> programBefore = programValues(referenceFolder(), before);

    writeBytes(iniPath, currentInput);
    StoredSettings loaded;
    SettingsSnapshot snapshot;
    {
        SettingsStore store(storeFolder());
        loaded = readStoredSettings(store);
        require(loaded.Link == LinkMode::Automation || loaded.Link == LinkMode::Tcp,
                "a link mode beyond the two links");
        require(std::isfinite(loaded.Top) && std::isfinite(loaded.Left),
                "a window position that is not finite");
        snapshot = snapshotOf(loaded);
        writeStoredSettings(store, snapshot);
        QString error;
        require(store.sync(&error), "the save failed", error);
    }

    const QStringList copies = brokenCopies();
    require(copies.size() <= 1, "more than one copy kept aside", copies.join(u' '));
    if (!copies.isEmpty()) {
        require(readBytes(QDir(storeFolder()).filePath(copies.first())) == currentInput,
                "the copy kept aside differs from the file", copies.first());
    }
    const bool unparseable =
        !currentInput.isEmpty() &&
        (currentInput.contains('\0') || !isValidUtf8(currentInput) || before.formatError);
    if (unparseable)
        require(copies.size() == 1, "an unparseable file was rewritten without a copy");
    if (isPlainlyWritten(currentInput))
        require(copies.isEmpty(), "a plainly written file was copied aside", copies.join(u' '));

    const IniContent after = contentOf(iniPath);
    require(!after.formatError, "the rewritten file does not parse", shownFile(iniPath));
    require(isValidUtf8(readBytes(iniPath)), "the rewritten file is no UTF-8 text");

    const std::set<QString> written = writtenKeys(snapshot);
    if (copies.isEmpty()) {
        // QSettings may store a value of a type of its own as text, so the program's
        // reading, not the type, has to stay the same.
        for (const QString &key : before.keys) {
            if (!written.count(key))
                require(after.keys.count(key), "a key was lost without a copy", key);
        }
        const std::map<QString, QString> programAfter = programValues(storeFolder(), before);
        for (const auto &[key, text] : programBefore) {
            if (written.count(key))
                continue;
            const QString now = programAfter.at(key);
            const bool sameList = before.lists.count(key) && listTexts(now) == listTexts(text);
            // QSettings writes an empty list as "@Invalid()", no value at all.
            const bool emptied = before.emptyLists.count(key) && now == Absent;
            require(
                now == text || sameList || emptied,
                "the program reads a key differently after the save",
                QStringLiteral("%1: was [%2], now [%3]").arg(shown(key), shown(text), shown(now)));
        }
    }

    const std::map<QString, QString> programSaved = programValues(storeFolder(), after);
    giveFreshTime(iniPath);
    {
        SettingsStore store(storeFolder());
        for (const SettingWrite &write : settingsToWrite(snapshot)) {
            // A key the save left alone holds the file's own text, which only the program's
            // reading of it gives back: a command text's ';' and escapes are its own.
            const bool command =
                write.key == QLatin1String("MACROTX") || write.key == QLatin1String("MACRORX");
            const QString got =
                command ? store.readCommandText(StoredSettingsKeys::Program,
                                                StoredSettingsKeys::SetupSection, write.key, Absent)
                        : store.read(StoredSettingsKeys::Program, StoredSettingsKeys::SetupSection,
                                     write.key, Absent);
            require(got == write.text, "a saved text reads back differently",
                    QStringLiteral("%1: wrote [%2], read [%3]")
                        .arg(write.key, shown(write.text), shown(got)));
        }
        const StoredSettings reloaded = readStoredSettings(store);
        requireSame(reloaded, reloadedFrom(loaded));

        // The program's own file is clean: saving the same values again keeps every value.
        // (QSettings may lay the keys out differently, and turn a key no one could name into
        // one that can be named.)
        writeStoredSettings(store, snapshotOf(reloaded));
        QString error;
        require(store.sync(&error), "the second save failed", error);
    }
    require(brokenCopies() == copies, "the program's own file was copied aside");
    const IniContent again = contentOf(iniPath);
    require(!again.formatError, "the file saved twice does not parse", shownFile(iniPath));
    for (const QString &key : after.keys)
        require(again.keys.count(key), "saving the same values again lost a key", key);
    const std::map<QString, QString> programAgain = programValues(storeFolder(), after);
    for (const auto &[key, text] : programSaved) {
        const QString now = programAgain.at(key);
        require(now == text, "saving the same values again changed a value",
                QStringLiteral("%1: was [%2], now [%3]").arg(shown(key), shown(text), shown(now)));
    }
    return 0;
}
