#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace selvano {

// The download-time calculator: file size and line speed with their units, the
// button "Spočítat" and the answer below.
class TwndDobaStahovani : public QWidget {
    Q_OBJECT

public:
    explicit TwndDobaStahovani(QWidget* parent = nullptr);

private:
    void btnSpocitatClick();

    QLineEdit* m_editVelikost = nullptr;
    QComboBox* m_comboVelikost = nullptr;
    QLineEdit* m_editRychlost = nullptr;
    QComboBox* m_comboRychlost = nullptr;
    QPushButton* m_btnSpocitat = nullptr;
    QLabel* m_lblVysledek = nullptr;
    QLabel* m_lblZprava = nullptr;
};

} // namespace selvano
