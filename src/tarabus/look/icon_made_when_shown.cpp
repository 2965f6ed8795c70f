/*
 * Puts off making an icon by wrapping its maker in an icon engine. The first paint or pixmap
 * request runs the maker, and later requests go to the icon it kept. Size questions are answered
 * from the stored bound alone and never run it.
 */
#include "tarabus/look/icon_made_when_shown.h"

#include <QIconEngine>
#include <optional>

namespace tarabus {
namespace {

class MadeWhenShown : public QIconEngine {
public:
    MadeWhenShown(std::function<QIcon()> make, QSize largest)
        : m_make(std::move(make)), m_largest(largest) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size.boundedTo(m_largest);
    }
    // A copy taken before the first use will run the maker again for itself; a later copy carries
    // the icon already made.
    QIconEngine* clone() const override { return new MadeWhenShown(*this); }

private:
    QIcon& made() {
        if (!m_made) {
            m_made = m_make();
        }
        return *m_made;
    }

    std::function<QIcon()> m_make;
    QSize m_largest;
    std::optional<QIcon> m_made;
};

} // namespace

QIcon iconMadeWhenShown(std::function<QIcon()> make, QSize largest) {
    return QIcon(new MadeWhenShown(std::move(make), largest));
}

} // namespace tarabus
