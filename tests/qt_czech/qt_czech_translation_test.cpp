// Qt's own dialogs and buttons speak Czech once the translation is installed,
// under an English locale too, while the regional formats stay the user's.
#include "qt_czech/qt_czech_translation.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

using TextReader = std::function<QString()>;

// A fixed day in May, because regionalFormatsStayTheUsers() looks for the English month name in
// the formatted text.
const QDate kSomeDay(2002, 5, 24);

// Looks for the file itself in Qt's translations folder, so that initTestCase() can tell a machine
// without the translation from an install that failed.
bool translationIsInstalled() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_cs.qm"));
}

QString longDate() {
    return QLocale::system().toString(kSomeDay, QLocale::LongFormat);
}

// The button box is found by its type among the dialog's children. A dialog without one gives an
// empty text, so the row fails on its comparison; a box that is found must hold a Cancel button.
QString cancelText(const QWidget& dialog) {
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons != nullptr ? buttons->button(QDialogButtonBox::Cancel)->text() : QString();
}

// Qt's own file dialog, as the programs show it.
QString fromFileDialog(const std::function<QString(const QFileDialog&)>& read) {
    // The empty caption leaves the title to Qt, and that title is one of the texts under test.
    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    // A native dialog is drawn by the platform and has no Qt label or button box for findChild()
    // to reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return read(dialog);
}

// The dialog lives only for this call, so the reader has to return a text of its own and keep no
// reference to the dialog.
QString fromColourDialog(const std::function<QString(const QColorDialog&)>& read) {
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    return read(dialog);
}

// The name is the object name Qt gives the label inside its dialog. An unknown name gives an empty
// text, which no row expects.
QString labelText(const QWidget& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QString();
}

} // namespace

// QTest finds the type of a data column through the meta-type system, so addColumn() and QFETCH
// need this for a std::function.
Q_DECLARE_METATYPE(TextReader)

class QtCzechTranslationTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before the other slots, and a skip here skips them all. Without the file the
    // install must still answer false before the skip.
    void initTestCase() {
        if (!translationIsInstalled()) {
            QVERIFY(!qt_czech::installTranslation(*qApp));
            QSKIP("Qt's Czech translation is not installed");
        }
        // Has to be read before the install: taken later, it would only compare the changed state
        // with itself.
        m_longDateBefore = longDate();
        QVERIFY(qt_czech::installTranslation(*qApp));
    }

    // Each row carries a function instead of a finished text, so the dialog is built while its own
    // row is running.
    void qtsOwnTextsAreCzech_data() {
        QTest::addColumn<TextReader>("read");
        QTest::addColumn<QString>("expected");
        QTest::newRow("standard Cancel button") << TextReader([] {
            const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
            return buttons.button(QDialogButtonBox::Cancel)->text();
        }) << QStringLiteral("Zrušit");
        QTest::newRow("file dialog title") << TextReader([] {
            return fromFileDialog([](const QFileDialog& dialog) { return dialog.windowTitle(); });
        }) << QStringLiteral("Otevřít");
        QTest::newRow("file dialog folder label") << TextReader([] {
            return fromFileDialog(
                [](const QFileDialog& dialog) { return labelText(dialog, "lookInLabel"); });
        }) << QStringLiteral("Hledat v:");
        QTest::newRow("file dialog Cancel") << TextReader([] {
            return fromFileDialog([](const QFileDialog& dialog) { return cancelText(dialog); });
        }) << QStringLiteral("Zrušit");
        QTest::newRow("colour dialog title") << TextReader([] {
            return fromColourDialog(
                [](const QColorDialog& dialog) { return dialog.windowTitle(); });
        }) << QStringLiteral("Vybrat barvu");
        QTest::newRow("colour dialog Cancel") << TextReader([] {
            return fromColourDialog([](const QColorDialog& dialog) { return cancelText(dialog); });
        }) << QStringLiteral("Zrušit");
    }

    void qtsOwnTextsAreCzech() {
        QFETCH(TextReader, read);
        QFETCH(QString, expected);
        QCOMPARE(read(), expected);
    }

    // The test runs under an English locale: its long date stays English.
    void regionalFormatsStayTheUsers() {
        // Equality shows that the install changed nothing, and "May" shows that the locale was
        // English to begin with: a Czech long date would say "května".
        QCOMPARE(longDate(), m_longDateBefore);
        QVERIFY2(longDate().contains(QStringLiteral("May")), qPrintable(longDate()));
    }

private:
    QString m_longDateBefore;
};

// Creates the QApplication that qApp refers to and that the widgets need before they can be built.
QTEST_MAIN(QtCzechTranslationTest)
#include "qt_czech_translation_test.moc"
