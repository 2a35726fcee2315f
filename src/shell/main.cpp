// The vantrose program: makes the application and its main window and runs the event loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrose"));
    QMainWindow win;
    win.setWindowTitle(QStringLiteral("Vantrose 7"));
    win.show();
    return app.exec();
}
