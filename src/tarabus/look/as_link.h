#pragma once

#include <QLabel>
#include <QString>

namespace tarabus {

namespace platform {
class Shell;
}

// A link label: its text in bold black, a hand cursor, blue while the mouse is
// over it. A click asks the desktop to open the scheme followed by the text
// ("mailto:" + a mailbox, "http://" + a site); a link that cannot be opened
// is not reported.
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

private:
    void setTextColor(QColor color);

    QString m_scheme;
    platform::Shell& m_shell;
};

} // namespace tarabus
