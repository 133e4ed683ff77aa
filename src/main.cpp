#include "app/frmGORVIK.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gorvik"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("gorvik"));
    QIcon icon;
    for (const char *size : {"16", "32", "48"})
        icon.addFile(QStringLiteral(":/icons/gorvik-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);

    frmGORVIK window;
    window.Form_Load();
    window.show();
    return app.exec();
}
