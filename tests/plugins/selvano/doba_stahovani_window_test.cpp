/*
 * Drives the download time window the way a user does: fill the two edits and two unit boxes, then
 * click the button or press Return, then read the labels. The widgets are reached by object name,
 * so the names used here must match those the window sets. The result and message labels are
 * checked together because a good answer leaves the message empty and a refused one leaves the
 * result empty.
 */
#include "plugins/selvano/twnd_doba_stahovani.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace selvano {

class DobaStahovaniWindowTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithTheTimeForTheChosenUnits();
    void badInputShowsTheMessageAndClearsTheOldResult();
    void enterInAnEditCalculates();

private:
    void fill(TwndDobaStahovani& window, const QString& size, const QString& sizeUnit,
              const QString& speed, const QString& speedUnit);
    static QString text(TwndDobaStahovani& window, const char* label);
};

void DobaStahovaniWindowTest::fill(TwndDobaStahovani& window, const QString& size,
                                   const QString& sizeUnit, const QString& speed,
                                   const QString& speedUnit) {
    // Setting the texts does not calculate by itself here; each test triggers that separately. The
    // unit texts must match entries of the boxes, since a combo box that is not editable ignores a
    // text it does not list.
    window.findChild<QLineEdit*>(QStringLiteral("editVelikost"))->setText(size);
    window.findChild<QComboBox*>(QStringLiteral("comboVelikost"))->setCurrentText(sizeUnit);
    window.findChild<QLineEdit*>(QStringLiteral("editRychlost"))->setText(speed);
    window.findChild<QComboBox*>(QStringLiteral("comboRychlost"))->setCurrentText(speedUnit);
}

QString DobaStahovaniWindowTest::text(TwndDobaStahovani& window, const char* label) {
    return window.findChild<QLabel*>(QString::fromLatin1(label))->text();
}

void DobaStahovaniWindowTest::answersWithTheTimeForTheChosenUnits() {
    TwndDobaStahovani window;
    fill(window, QStringLiteral("700"), QStringLiteral("MB"), QStringLiteral("56"),
         QStringLiteral("kbit/s"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnSpocitat")),
                      Qt::LeftButton);

    // 700 * 1048576 * 8 bits at 56000 bit/s take 104857.6 s. Rounded to 104858 that is 29 * 3600 +
    // 7 * 60 + 38.
    QCOMPARE(text(window, "lblVysledek"),
             QStringLiteral("29 hodin, 7 minut a 38 sekund (29:07:38)"));
    QCOMPARE(text(window, "lblZprava"), QString());
}

void DobaStahovaniWindowTest::badInputShowsTheMessageAndClearsTheOldResult() {
    TwndDobaStahovani window;
    auto* calculate = window.findChild<QPushButton*>(QStringLiteral("btnSpocitat"));
    fill(window, QStringLiteral("1"), QStringLiteral("GB"), QStringLiteral("1"),
         QStringLiteral("Mbit/s"));
    QTest::mouseClick(calculate, Qt::LeftButton);
    // A result must be on show first, or the check for an empty label below would prove nothing
    // about clearing.
    QVERIFY(!text(window, "lblVysledek").isEmpty());

    fill(window, QStringLiteral("1"), QStringLiteral("GB"), QStringLiteral("0"),
         QStringLiteral("Mbit/s"));
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCOMPARE(text(window, "lblVysledek"), QString());
    QCOMPARE(text(window, "lblZprava"), QStringLiteral("Rychlost linky musí být větší než nula."));
}

void DobaStahovaniWindowTest::enterInAnEditCalculates() {
    TwndDobaStahovani window;
    fill(window, QStringLiteral("1"), QStringLiteral("kB"), QStringLiteral("8"),
         QStringLiteral("kbit/s"));
    // Return goes to the speed edit and the button is not touched. The time is 8192 bits at 8000
    // bit/s, 1.024 s, shown as 1 second.
    QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("editRychlost")), Qt::Key_Return);
    QCOMPARE(text(window, "lblVysledek"), QStringLiteral("1 sekunda (0:00:01)"));
}

} // namespace selvano

QTEST_MAIN(selvano::DobaStahovaniWindowTest)
#include "doba_stahovani_window_test.moc"
