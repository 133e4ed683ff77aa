// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QDialog>
#include <QMargins>

#include <memory>

struct GorvikState;
class BusyPointer;
class QLineEdit;

namespace Ui {
class frmPTTTCPConnect;
}

// The connection-failure dialog: shows the address that did not answer and lets the
// operator correct it and retry (OK) or give up (Cancel, Escape, the close box).
class frmPTTTCPConnect : public QDialog
{
    Q_OBJECT

public:
    // mainHost, mainPort: the main window's address boxes, which OK updates.
    frmPTTTCPConnect(GorvikState &state, BusyPointer &pointer, QLineEdit &mainHost,
                     QLineEdit &mainPort, QWidget *transientFor = nullptr);
    ~frmPTTTCPConnect() override;

    Ui::frmPTTTCPConnect &form() { return *m_ui; }
    // How much the form grew for the desktop's font; 1 when it fits as drawn.
    double formScale() const { return m_formScale; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void Form_Load();
    // The outer frame, not the client area, centred on the screen.
    void centreFrame(const QMargins &frameMargins);
    QMargins expectedFrameMargins() const;

    std::unique_ptr<Ui::frmPTTTCPConnect> m_ui;
    GorvikState &m_state;
    BusyPointer &m_pointer;
    QLineEdit &m_mainHost;
    QLineEdit &m_mainPort;
    QWidget *m_transientFor;
    double m_formScale = 1.0;
    bool m_centreWhenExposed = false;
};
