/*
 * Builds a one-window calculator and shows each answer in one of two labels. The constructor
 * creates the fields, unit boxes and labels, lays them out in a grid and connects the button and
 * the Enter key of both fields to btnSpocitatClick. That handler hands the raw texts and the
 * chosen units to downloadAnswer and shows the text that comes back as a result or as a message. A
 * unit travels as the integer data of its box item: unitCombo stores it and chosenUnit reads it
 * back.
 */
#include "plugins/selvano/twnd_doba_stahovani.h"

#include "accessible_role/accessible_role.h"
#include "plugins/common/plugin_look.h"
#include "plugins/selvano/download_answer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace selvano {

namespace {

// The example is a placeholder, not content: while the user has typed nothing, text() is still
// empty.
QLineEdit* numberEdit(const QString& objectName, const QString& example, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setPlaceholderText(example);
    return edit;
}

// Each item carries its unit as integer data, so captions can be reworded or reordered without
// touching the calculation. `chosen` must be among `units`; otherwise findData gives -1 and the
// box starts with nothing selected.
template <typename Unit>
QComboBox* unitCombo(const QString& objectName,
                     std::initializer_list<std::pair<QString, Unit>> units, Unit chosen,
                     QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    for (const auto& [caption, unit] : units) {
        combo->addItem(caption, static_cast<int>(unit));
    }
    // The start item is found by its data, not by its place: Megabytes is stored as 2, and
    // findData(2) gives the row of "MB".
    combo->setCurrentIndex(combo->findData(static_cast<int>(chosen)));
    return combo;
}

// The reverse of unitCombo. The box does not remember its enumeration, so Unit must be the type it
// was filled with; the compiler cannot notice a mix-up.
template <typename Unit> Unit chosenUnit(const QComboBox& combo) {
    return static_cast<Unit>(combo.currentData().toInt());
}

} // namespace

TwndDobaStahovani::TwndDobaStahovani(QWidget* parent) : QWidget(parent) {
    // A screen reader takes the program's one window for a window, not a pane.
    accessible_role::registerRole(metaObject()->className(), QAccessible::Window);
    setObjectName(QStringLiteral("wndDobaStahovani"));
    setWindowTitle(QStringLiteral("Výpočet doby stahování"));

    m_editVelikost = numberEdit(QStringLiteral("editVelikost"), QStringLiteral("např. 700"), this);
    m_comboVelikost = unitCombo<SizeUnit>(QStringLiteral("comboVelikost"),
                                          {{QStringLiteral("B"), SizeUnit::Bytes},
                                           {QStringLiteral("kB"), SizeUnit::Kilobytes},
                                           {QStringLiteral("MB"), SizeUnit::Megabytes},
                                           {QStringLiteral("GB"), SizeUnit::Gigabytes}},
                                          SizeUnit::Megabytes, this);
    m_editRychlost = numberEdit(QStringLiteral("editRychlost"), QStringLiteral("např. 2,5"), this);
    m_comboRychlost =
        unitCombo<SpeedUnit>(QStringLiteral("comboRychlost"),
                             {{QStringLiteral("kbit/s"), SpeedUnit::KilobitsPerSecond},
                              {QStringLiteral("Mbit/s"), SpeedUnit::MegabitsPerSecond}},
                             SpeedUnit::MegabitsPerSecond, this);

    // A unit box shows only its unit; its name says which number it belongs to.
    m_comboVelikost->setAccessibleName(QStringLiteral("Jednotka velikosti souboru"));
    m_comboRychlost->setAccessibleName(QStringLiteral("Jednotka rychlosti linky"));

    m_btnSpocitat = new QPushButton(QStringLiteral("&Spočítat"), this);
    m_btnSpocitat->setObjectName(QStringLiteral("btnSpocitat"));
    m_btnSpocitat->setDefault(true);

    m_lblVysledek = new QLabel(this);
    m_lblVysledek->setObjectName(QStringLiteral("lblVysledek"));
    // font() gives a read-only reference, so a copy is made bold and set back; family and size
    // stay as they were.
    QFont bold = m_lblVysledek->font();
    bold.setBold(true);
    m_lblVysledek->setFont(bold);
    plugin_look::makeValue(*m_lblVysledek);

    m_lblZprava = new QLabel(this);
    m_lblZprava->setObjectName(QStringLiteral("lblZprava"));
    m_lblZprava->setWordWrap(true);
    plugin_look::makeValue(*m_lblZprava);

    // Non-breaking spaces keep each number with its unit when the note wraps.
    auto* units = plugin_look::newCaption(
        QStringLiteral("Počítá se 1\u00A0kB = 1024\u00A0B, 1\u00A0MB = 1024\u00A0kB, "
                       "1\u00A0GB = 1024\u00A0MB a 1\u00A0kbit/s = 1000 bitů za "
                       "sekundu, 1\u00A0Mbit/s = 1000\u00A0kbit/s."),
        this);
    units->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(
        plugin_look::newCaptionOf(QStringLiteral("&Velikost souboru:"), *m_editVelikost), 0, 0);
    grid->addWidget(m_editVelikost, 0, 1);
    grid->addWidget(m_comboVelikost, 0, 2);
    grid->addWidget(plugin_look::newCaptionOf(QStringLiteral("&Rychlost linky:"), *m_editRychlost),
                    1, 0);
    grid->addWidget(m_editRychlost, 1, 1);
    grid->addWidget(m_comboRychlost, 1, 2);
    // The last two numbers are the row and column span: the button fills both the field column and
    // the unit column.
    grid->addWidget(m_btnSpocitat, 2, 1, 1, 2);
    grid->addWidget(plugin_look::newCaption(QStringLiteral("Doba stahování:"), this), 3, 0);
    grid->addWidget(m_lblVysledek, 3, 1, 1, 2);
    grid->addWidget(m_lblZprava, 4, 0, 1, 3);
    grid->addWidget(units, 5, 0, 1, 3);
    resize(420, 230);

    connect(m_btnSpocitat, &QPushButton::clicked, this, &TwndDobaStahovani::btnSpocitatClick);
    // A default button reacts to Enter only inside a QDialog, and this is a plain QWidget, so both
    // fields call the handler themselves.
    connect(m_editVelikost, &QLineEdit::returnPressed, this, &TwndDobaStahovani::btnSpocitatClick);
    connect(m_editRychlost, &QLineEdit::returnPressed, this, &TwndDobaStahovani::btnSpocitatClick);
}

// Runs on a click and on Enter in either field. The texts go on unparsed, so refusing bad input is
// left to downloadAnswer, which reports it through `ok`.
void TwndDobaStahovani::btnSpocitatClick() {
    const DownloadAnswer answer =
        downloadAnswer(m_editVelikost->text(), chosenUnit<SizeUnit>(*m_comboVelikost),
                       m_editRychlost->text(), chosenUnit<SpeedUnit>(*m_comboRychlost));
    // Both labels are set every time, one of them to empty, so an old result never stays beside a
    // new message, nor an old message beside a new result.
    m_lblVysledek->setText(answer.ok ? answer.text : QString());
    m_lblZprava->setText(answer.ok ? QString() : answer.text);
}

} // namespace selvano
