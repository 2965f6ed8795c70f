#pragma once

#include "tarabus/windows/secondary_windows.h"

#include <QDialog>

namespace tarabus {

class ConversationLog;
class LogView;

// Shows the user's whole conversation log, read-only. While it is open the
// log file is closed, the main window's shortcuts are off and the idle count
// stands still; closing it (by OK or by the close button) brings all three
// back. At most one viewer is open: asking again brings it to the front.
class TwndZaznam : public QDialog {
    Q_OBJECT
public:
    // The log it shows: the open file of the session and its path.
    struct Target {
        ConversationLog& log;
        QString logPath;
    };

    // Opens the viewer, or brings the open one to the front; a log that does
    // not exist is reported instead.
    static void open(const SecondaryWindowContext& context, const Target& target);
    // Closes every open viewer as if its OK button had been pressed.
    static void closeOpenViewers(QWidget& mainWindow);

    TwndZaznam(const SecondaryWindowContext& context, const Target& target);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormClose();
    // A selection too long for the clipboard.
    void copyRefused();

    SecondaryWindowContext m_context;
    Target m_target;
    LogView* m_richEdit1 = nullptr;
};

} // namespace tarabus
