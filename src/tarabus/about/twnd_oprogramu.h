#pragma once

#include <QDialog>

class QLabel;

namespace tarabus {

class TwndHlavni;

// The about box: the animated product name, the program's picture, the
// makers, their addresses as links and the release month. It is shown without
// being modal; whichever way it closes, the main window gets its editing
// shortcuts and its idle wake-up back. A closed box stays hidden, owned by the
// main window.
class TwndOProgramu : public QDialog {
    Q_OBJECT
public:
    explicit TwndOProgramu(TwndHlavni& wndHlavni);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addHeading();
    void addCredits();
    void addContacts();
    void addFooter();
    QLabel* addText(const char* objectName, const QString& text, int left, int top, QColor color,
                    const QFont& font);
    void Button1Click();
    void FormClose();

    TwndHlavni& m_wndHlavni;
};

} // namespace tarabus
