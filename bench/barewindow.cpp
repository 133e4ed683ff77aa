// The reference for the start-up and memory figures: an empty Qt Widgets window,
// built the same way as the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(331, 230);
    window.show();
    return app.exec();
}
