#pragma once

#include "tarabus/windows/secondary_windows.h"

#include <QDialog>

class QLabel;

namespace tarabus {

// The about box: the animated product name, the program's picture, the
// makers, their addresses as links and the release month. It is shown without
// being modal; whichever way it closes, the main window gets its editing
// shortcuts and its idle wake-up back. A closed box stays hidden, owned by the
// main window.
class TwndOProgramu : public QDialog {
    Q_OBJECT
public:
    explicit TwndOProgramu(const SecondaryWindowContext& context);

    // Opens a new box beside the others.
    static TwndOProgramu* open(const SecondaryWindowContext& context);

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

    SecondaryWindowContext m_context;
};

} // namespace tarabus
