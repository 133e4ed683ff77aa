#pragma once

#include <QString>

class QWidget;

// The program's message boxes, all titled "Gorvik". Tests put their own answers here.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // An error the operator must see: critical icon, OK.
    virtual void critical(const QString &text) = 0;
    // Information icon, OK and Cancel; either just closes it.
    virtual void information(const QString &text) = 0;
};

class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QWidget *parent = nullptr) : m_parent(parent) {}
    void critical(const QString &text) override;
    void information(const QString &text) override;

private:
    QWidget *m_parent;
};
