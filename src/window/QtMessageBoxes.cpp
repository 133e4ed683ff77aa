#include "QtMessageBoxes.h"

#include <QMessageBox>

namespace {
const QString Title = QStringLiteral("Gorvik");
}

void QtMessageBoxes::critical(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, Title, text, QMessageBox::Ok, m_parent);
    box.exec();
}

void QtMessageBoxes::information(const QString &text)
{
    QMessageBox box(QMessageBox::Information, Title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    m_parent);
    box.exec();
}
