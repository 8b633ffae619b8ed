#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8("Vortanel"));
    window.resize(1016, 566);
    window.show();
    return app.exec();
}
