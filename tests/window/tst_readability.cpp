// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "FormFont.h"
#include "WindowStation.h"
#include "core/BusyPointer.h"
#include "core/Colours.h"
#include "core/Contrast.h"
#include "core/FormScale.h"
#include "core/Translations.h"
#include "ui_frmGORVIK.h"
#include "ui_frmPTTTCPConnect.h"
#include "window/ColourFill.h"
#include "window/FormFit.h"
#include "window/StatusRefresh.h"
#include "window/frmGORVIK.h"
#include "window/frmPTTTCPConnect.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace {

// A dark desktop theme: light text on dark grey.
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xEE, 0xEE, 0xEE);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

// Where the style draws the control's caption, and whether the caption fits there; the
// reason when it does not.
QString cutCaption(const QWidget &widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    const QString name = widget.objectName();
    auto tooSmall = [&](const QString &text, const QSize &needed, const QRect &room) {
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return QString();
        return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
            .arg(name, text)
            .arg(needed.width())
            .arg(needed.height())
            .arg(room.width())
            .arg(room.height());
    };

    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (label->wordWrap()) {
            return tooSmall(label->text(),
                            QSize(label->width(), label->heightForWidth(label->width())),
                            label->rect());
        }
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // A frame brings an indent of half an "x" with it.
        const int indent = label->indent() >= 0      ? label->indent()
                           : label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2
                                                     : 0;
        return tooSmall(label->text(),
                        QSize(metrics.horizontalAdvance(label->text()) + indent, metrics.height()),
                        room);
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget)) {
        const QStyleOptionButton option = FormFit::buttonOption(*button);
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(button))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(button))
            element = QStyle::SE_RadioButtonContents;
        const QRect room = button->style()->subElementRect(element, &option, button);
        QSize needed(metrics.horizontalAdvance(QString(button->text()).remove(u'&')),
                     metrics.height());
        if (button->text().isEmpty())
            needed = button->iconSize();
        return tooSmall(button->text(), needed, room);
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(&widget);
        box && !box->title().isEmpty()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        // The title within the frame's line, its ends inside the box. The style gives it the
        // height of its glyphs, which in a fallback font (Japanese) is less than a line.
        const QRect room =
            QRect(label.topLeft(), QPoint(box->width() - 1 - label.x(), label.bottom()));
        const QSize needed(metrics.horizontalAdvance(box->title()),
                           std::min(metrics.height(), metrics.boundingRect(box->title()).height()));
        return tooSmall(box->title(), needed, room);
    }
    if (const auto *edit = qobject_cast<const QLineEdit *>(&widget))
        return tooSmall(edit->text(), QSize(0, edit->minimumSizeHint().height()), edit->rect());
    return QString();
}

QStringList cutCaptions(const QWidget &form)
{
    QStringList cut;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        const QString reason = cutCaption(*widget);
        if (!reason.isEmpty())
            cut << reason;
    }
    return cut;
}

// The form's controls that carry a text, as a check that none was missed.
int captionedControls(const QWidget &form)
{
    int count = 0;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        if (qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget) ||
            qobject_cast<const QGroupBox *>(widget))
            ++count;
    }
    return count;
}

// Every caption the status line shows for the default address, port 32.
QStringList statusCaptions()
{
    QStringList captions;
    for (const LinkMode link : {LinkMode::Automation, LinkMode::Tcp}) {
        for (const bool connected : {false, true}) {
            for (const bool open : {false, true}) {
                StatusInputs in;
                in.link = link;
                in.linkConnected = connected;
                in.openChecked = open;
                in.serverHost = QStringLiteral("127.0.0.1");
                in.serverPort = QStringLiteral("9200");
                in.portNumber = 32;
                captions << computeStatus(in).caption;
            }
        }
    }
    captions.removeDuplicates();
    return captions;
}

// The dialog as the connect shows it, for the default address.
struct Dialog
{
    BusyPointer pointer;
    frmPTTTCPConnect dialog{QStringLiteral("127.0.0.1"), QStringLiteral("9200"), pointer};
};

// Every control of the form where the .ui puts it, scaled by the factor.
void compareWithForm(const QWidget &shown, const QWidget &drawn, double factor)
{
    QCOMPARE(shown.size(), FormScale::scaled(drawn.size(), factor));
    for (const QWidget *control : drawn.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
            continue;
        const auto *counterpart = shown.findChild<QWidget *>(control->objectName());
        QVERIFY2(counterpart, qPrintable(control->objectName()));
        QVERIFY2(counterpart->geometry() == FormScale::scaled(control->geometry(), factor),
                 qPrintable(control->objectName()));
    }
}

} // namespace

class tst_Readability : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void captionsFit_data();
    void captionsFit();
    void asDrawnWhereTheFontFits();
    void fillsAreLegible_data();
    void fillsAreLegible();
    void windowOnADarkTheme();

private:
    QFont m_defaultFont;
    QPalette m_defaultPalette;
};

void tst_Readability::initTestCase()
{
    m_defaultFont = QApplication::font();
    m_defaultPalette = QApplication::palette();
}

void tst_Readability::cleanup()
{
    QApplication::setFont(m_defaultFont);
    QApplication::setPalette(m_defaultPalette);
}

void tst_Readability::captionsFit_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("language");

    // The desktop's own family first; the others where the machine has them.
    QStringList families{m_defaultFont.family()};
    for (const char *family : {"DejaVu Serif", "Nimbus Sans", "DejaVu Sans Mono"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)) &&
            !families.contains(QString::fromLatin1(family)))
            families << QString::fromLatin1(family);
    }
    // English, the source text, and every translation.
    const QStringList languages =
        QStringList{QStringLiteral("en")} + QStringLiteral(GORVIK_LANGUAGES).split(u',');
    for (const QString &language : languages) {
        for (const QString &family : families) {
            for (int points : {8, 9, 10, 11, 12})
                QTest::addRow("%s, %s %d pt", qPrintable(language), qPrintable(family), points)
                    << family << points << language;
        }
    }
}

void tst_Readability::captionsFit()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(QString, language);
    QApplication::setFont(QFont(family, points));
    Translations translations;
    translations.load({language}, QStringLiteral(GORVIK_TRANSLATIONS_DIR));
    QCOMPARE(translations.language(), language == u"en" ? QString() : language);
    translations.install();

    WindowStation station("LINK=1\n");
    frmGORVIK &window = *station.window;
    QVERIFY(window.formScale() >= 1.0);
    QCOMPARE(captionedControls(window), 18);
    QVERIFY2(cutCaptions(window).isEmpty(), qPrintable(cutCaptions(window).join(u'\n')));
    // The status line with each caption it shows for the default address.
    const QStringList captions = statusCaptions();
    QCOMPARE(captions.size(), 6);
    for (const QString &status : captions) {
        window.form().lblConnect->setText(status);
        QVERIFY2(cutCaptions(window).isEmpty(), qPrintable(cutCaptions(window).join(u'\n')));
    }
    QWidget drawnWindow;
    Ui::frmGORVIK drawnWindowForm;
    drawnWindowForm.setupUi(&drawnWindow);
    compareWithForm(window, drawnWindow, window.formScale());

    Dialog connect;
    QCOMPARE(captionedControls(connect.dialog), 6);
    QVERIFY2(cutCaptions(connect.dialog).isEmpty(),
             qPrintable(cutCaptions(connect.dialog).join(u'\n')));
    QDialog drawnDialog;
    Ui::frmPTTTCPConnect drawnDialogForm;
    drawnDialogForm.setupUi(&drawnDialog);
    compareWithForm(connect.dialog, drawnDialog, connect.dialog.formScale());

    qInfo("%s, %s %d pt: window x%.3f, dialog x%.3f", qPrintable(language), qPrintable(family),
          points, window.formScale(), connect.dialog.formScale());
}

void tst_Readability::asDrawnWhereTheFontFits()
{
    const FormFont font;
    WindowStation station;
    QCOMPARE(station.window->formScale(), 1.0);
    QCOMPARE(station.window->size(), QSize(331, 230));
    Dialog connect;
    QCOMPARE(connect.dialog.formScale(), 1.0);
    QCOMPARE(connect.dialog.size(), QSize(304, 182));
}

void tst_Readability::fillsAreLegible_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");

    const QList<QPair<const char *, QColor>> colours = {{"button face", Colours::ButtonFace},
                                                        {"light grey", Colours::LightGrey},
                                                        {"red", Colours::Red},
                                                        {"green", Colours::Green},
                                                        {"yellow", Colours::Yellow}};
    for (bool dark : {false, true}) {
        for (const auto &[name, colour] : colours)
            QTest::addRow("%s, %s theme", name, dark ? "dark" : "light") << dark << colour;
    }
}

void tst_Readability::fillsAreLegible()
{
    QFETCH(bool, dark);
    QFETCH(QColor, colour);
    if (dark)
        QApplication::setPalette(darkPalette());

    for (QWidget *widget : {static_cast<QWidget *>(new QLabel(QStringLiteral("PORT1: OPEN"))),
                            static_cast<QWidget *>(new QFrame)}) {
        std::unique_ptr<QWidget> owner(widget);
        ColourFill::paint(*widget, colour);
        const QPalette palette = widget->palette();
        QCOMPARE(palette.color(QPalette::Window),
                 ColourFill::fill(colour, QApplication::palette()));
        const double ratio =
            Contrast::ratio(palette.color(QPalette::Window), palette.color(QPalette::WindowText));
        QVERIFY2(ratio >= Contrast::Legible, qPrintable(QString::number(ratio)));
    }
}

void tst_Readability::windowOnADarkTheme()
{
    QApplication::setPalette(darkPalette());
    WindowStation station;
    for (const QWidget *widget : {static_cast<QWidget *>(station.ui().lblConnect),
                                  static_cast<QWidget *>(station.ui().shaComPort),
                                  static_cast<QWidget *>(station.ui().shaPTT)}) {
        const QPalette palette = widget->palette();
        const double ratio =
            Contrast::ratio(palette.color(QPalette::Window), palette.color(QPalette::WindowText));
        QVERIFY2(ratio >= Contrast::Legible,
                 qPrintable(widget->objectName() + u' ' + QString::number(ratio)));
    }
    // The status line keeps its light grey, with dark text on it.
    QCOMPARE(station.ui().lblConnect->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(station.ui().lblConnect->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The indicators take the theme's own button colours.
    QCOMPARE(station.ui().shaPTT->palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
    QCOMPARE(station.ui().shaPTT->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));
}

QTEST_MAIN(tst_Readability)
#include "tst_readability.moc"
