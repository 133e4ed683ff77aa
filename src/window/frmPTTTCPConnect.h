// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gorvik developers

#pragma once

#include <QDialog>
#include <QMargins>

#include <memory>

class BusyPointer;

namespace Ui {
class frmPTTTCPConnect;
}

// The connection-failure dialog: shows the address that did not answer and lets the
// operator correct it and retry (OK) or give up (Cancel, Escape, the close box). Its
// result is the answer; after OK, host() and port() hold the address to try.
class frmPTTTCPConnect : public QDialog
{
    Q_OBJECT

public:
    frmPTTTCPConnect(const QString &host, const QString &port, BusyPointer &pointer,
                     QWidget *transientFor = nullptr);
    ~frmPTTTCPConnect() override;

    Ui::frmPTTTCPConnect &form() { return *m_ui; }
    // The address as OK confirmed it, trimmed.
    QString host() const { return m_host; }
    QString port() const { return m_port; }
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
    QString m_host;
    QString m_port;
    BusyPointer &m_pointer;
    QWidget *m_transientFor;
    double m_formScale = 1.0;
    bool m_centreWhenExposed = false;
};
