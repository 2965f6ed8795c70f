#pragma once

#include <QDialog>

namespace tarabus {

class LogView;
class TwndHlavni;

// Shows the user's whole conversation log, read-only. While it is open the
// log file is closed, the main window's shortcuts are off and the idle count
// stands still; closing it (by OK or by the close button) brings all three
// back. At most one viewer is open: asking again brings it to the front.
class TwndZaznam : public QDialog {
    Q_OBJECT
public:
    // The handler of the menu item "Záznam rozhovorů...".
    static void ZaznamClick(TwndHlavni& mainWindow);
    // Closes every open viewer as if its OK button had been pressed.
    static void closeOpenViewers(TwndHlavni& mainWindow);

    TwndZaznam(TwndHlavni& mainWindow, const QString& logText);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormClose();

    TwndHlavni& m_mainWindow;
    LogView* m_richEdit1 = nullptr;
};

} // namespace tarabus
