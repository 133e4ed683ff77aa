// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#include "frmPTTTCPConnect.h"

#include "FormFit.h"
#include "core/BusyPointer.h"
#include "core/Conversions.h"
#include "ui_frmPTTTCPConnect.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

using Conversions::trimSpaces;

frmPTTTCPConnect::frmPTTTCPConnect(const QString &host, const QString &port, BusyPointer &pointer,
                                   QWidget *transientFor)
    : m_ui(std::make_unique<Ui::frmPTTTCPConnect>()), m_host(host), m_port(port),
      m_pointer(pointer), m_transientFor(transientFor)
{
    m_ui->setupUi(this);
    // A fixed dialog frame: the close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmPTTTCPConnect::cmdOK_Click);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmPTTTCPConnect::cmdCancel_Click);
    Form_Load();
    // With the message in place: a desktop font too large for the form grows it, once.
    m_formScale = FormFit::fitToFont(*this);
    setFixedSize(size());
}

frmPTTTCPConnect::~frmPTTTCPConnect() = default;

void frmPTTTCPConnect::Form_Load()
{
    m_pointer.set(false);
    m_ui->lblConnect->setText(tr("Unable to connect %1:%2\nMake sure of your settings and click "
                                 "OK to resume or Cancel to abort")
                                  .arg(m_host, m_port));
    m_ui->txtIP_0->setText(m_host);
    m_ui->txtIP_1->setText(m_port);
}

void frmPTTTCPConnect::showEvent(QShowEvent *event)
{
    if (QWindow *native = windowHandle()) {
        // Window managers keep a transient dialog out of the task bar.
        if (m_transientFor)
            native->setTransientParent(m_transientFor->windowHandle());
        native->installEventFilter(this);
        m_centreWhenExposed = true;
    }
    centreFrame(expectedFrameMargins());
    QDialog::showEvent(event);
    m_ui->cmdOK->setFocus(Qt::OtherFocusReason);
}

bool frmPTTTCPConnect::eventFilter(QObject *watched, QEvent *event)
{
    // Exposed, the dialog has the frame the window manager put around it: where it
    // differs from the one expected, the dialog moves once.
    if (m_centreWhenExposed && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        m_centreWhenExposed = false;
        centreFrame(windowHandle()->frameMargins());
    }
    return QDialog::eventFilter(watched, event);
}

QMargins frmPTTTCPConnect::expectedFrameMargins() const
{
    // Before it is shown the dialog has no frame yet; the main window's, from the same
    // window manager, is the best guess.
    if (const QWindow *native = windowHandle(); native && !native->frameMargins().isNull())
        return native->frameMargins();
    if (m_transientFor && m_transientFor->isVisible() && m_transientFor->windowHandle())
        return m_transientFor->windowHandle()->frameMargins();
    return QMargins();
}

void frmPTTTCPConnect::centreFrame(const QMargins &frameMargins)
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    QRect frame = QRect(QPoint(), size()).marginsAdded(frameMargins);
    frame.moveCenter(screen->geometry().center());
    const QRect client(frame.topLeft() + QPoint(frameMargins.left(), frameMargins.top()), size());
    if (client != geometry())
        setGeometry(client);
}

void frmPTTTCPConnect::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_ui->cmdCancel->click();
        return;
    }
    // No button is the default: Enter clicks a focused button and nothing else.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmPTTTCPConnect::cmdOK_Click()
{
    m_host = trimSpaces(m_ui->txtIP_0->text());
    m_port = trimSpaces(m_ui->txtIP_1->text());
    accept();
}

void frmPTTTCPConnect::cmdCancel_Click()
{
    reject();
}

void frmPTTTCPConnect::done(int result)
{
    // The connect resumes next and waits again, or ends and resets the pointer itself.
    m_pointer.set(true);
    QDialog::done(result);
}
