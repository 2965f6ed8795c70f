// The baseline for the program's start-up, memory and idle figures: the least a
// Qt Widgets program does to show one titled window and wait for events. With
// --text the window also shows one line of text, the least a program whose
// first window holds text does: it sets up the fonts, which a window without
// text never needs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    window.resize(400, 300);
    if (QApplication::arguments().contains(QStringLiteral("--text"))) {
        new QLabel(QStringLiteral("Seznam uživatelů:"), &window); // the window owns it
    }
    window.show();
    return QApplication::exec();
}
