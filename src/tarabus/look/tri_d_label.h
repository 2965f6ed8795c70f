#pragma once

#include <QFrame>
#include <QString>

namespace tarabus {

// A raised 3-D frame that groups controls: a bevelled face that stands
// `offset` pixels off the dialog and casts its shadow to the lower right, with
// an optional caption at the top left of the face. Grouped controls are its
// children and keep to the face (contentsRect()).
class TTriDLabel : public QFrame {
    Q_OBJECT
public:
    explicit TTriDLabel(QWidget* parent, int offset = 4);

    void setCaption(const QString& caption);
    const QString& caption() const { return m_caption; }
    int offset() const { return m_offset; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    int m_offset;
};

} // namespace tarabus
