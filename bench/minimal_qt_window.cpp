// The baseline for the program's start-up, memory and idle figures: the least a
// Qt Widgets program does to show one titled window and wait for events.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
