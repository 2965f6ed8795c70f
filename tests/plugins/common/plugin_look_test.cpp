/*
 * Checks that the colours of the plugins' look are readable by computing the contrast between text
 * and ground. luminance() turns a colour into a brightness from 0 to 1, and contrast() makes a
 * ratio from 1 to 21 out of two of them. One test checks this arithmetic against known pairs. The
 * other applies the look to the application, takes its colour pairs from the resulting palette and
 * requires a minimum ratio for each row.
 */
#include "plugins/common/plugin_look.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <cmath>

namespace {

// Relative luminance of an sRGB colour, as the readability guidelines for
// text define it.
double luminance(const QColor& colour) {
    // Undoes the sRGB curve, as the weights below hold for linear light only; they add up to 1, so
    // white gives 1.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& text, const QColor& ground) {
    // Sorting the two makes the order of the arguments irrelevant.
    const double lighter = std::max(luminance(text), luminance(ground));
    const double darker = std::min(luminance(text), luminance(ground));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

class PluginLookTest : public QObject {
    Q_OBJECT

private slots:
    void contrastOfTheFormula();
    void everyTextStandsOutFromItsGround_data();
    void everyTextStandsOutFromItsGround();
};

// The two ends of the scale and the pair the look had before, silver on
// steel blue, which was too faint.
void PluginLookTest::contrastOfTheFormula() {
    // (1 + 0.05) / (0 + 0.05) is 21; ratios are compared as rounded hundredths.
    QCOMPARE(qRound(contrast(Qt::black, Qt::white) * 100), 2100);
    QCOMPARE(qRound(contrast(Qt::white, Qt::white) * 100), 100);
    QCOMPARE(qRound(contrast(QColor(192, 192, 192), plugin_look::windowColour) * 100), 285);
}

void PluginLookTest::everyTextStandsOutFromItsGround_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");
    // Must come before the palette is read, or the rows would hold the default colours.
    plugin_look::apply(*qApp);
    const QPalette palette = QApplication::palette();
    const auto pair = [&palette](const char* what, QPalette::ColorRole text,
                                 QPalette::ColorRole ground) {
        QTest::newRow(what) << palette.color(text) << palette.color(ground);
    };
    pair("captions", QPalette::WindowText, QPalette::Window);
    pair("text boxes", QPalette::Text, QPalette::Base);
    pair("hints in empty text boxes", QPalette::PlaceholderText, QPalette::Base);
    pair("buttons", QPalette::ButtonText, QPalette::Button);
    pair("selected rows", QPalette::HighlightedText, QPalette::Highlight);
    pair("tool tips", QPalette::ToolTipText, QPalette::ToolTipBase);
    // This colour is no palette role, so it cannot go through pair().
    QTest::newRow("values") << plugin_look::valueColour << palette.color(QPalette::Window);
}

void PluginLookTest::everyTextStandsOutFromItsGround() {
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    const double ratio = contrast(text, ground);
    // 4.5 is the guidelines' minimum for normal text; the message shows the ratio that fell short.
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 : 1").arg(ratio, 0, 'f', 2)));
}

QTEST_MAIN(PluginLookTest)
#include "plugin_look_test.moc"
