#pragma once

#include <QLabel>
#include <QString>

namespace tarabus {

namespace platform {
class Shell;
}

// A link label: its text in bold black, a hand cursor, blue while the mouse is
// over it or it has the focus. A click, or Enter or Space once Tab has brought
// the focus to it, asks the desktop to open the scheme followed by the text
// ("mailto:" + a mailbox, "http://" + a site). A mailbox, and an address the
// desktop cannot open, also goes to the clipboard, with a tip that says so,
// since a desktop without a mail program opens nothing. A screen reader meets
// it as a link named by its text.
class TASLink : public QLabel {
    Q_OBJECT
public:
    TASLink(const QString& text, const QString& scheme, platform::Shell& shell,
            QWidget* parent = nullptr);

    QString address() const { return m_scheme + text(); }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void open();
    void setTextColor(QColor color);

    QString m_scheme;
    platform::Shell& m_shell;
};

} // namespace tarabus
