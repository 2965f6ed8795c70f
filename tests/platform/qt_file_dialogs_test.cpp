// The real open dialog: it opens at the file it is given, takes a typed name
// whether or not the file exists, answers with the full path, and nothing when
// the user cancels.
#include "platform/qt_file_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using tarabus::platform::QtFileDialogs;

namespace {

// What the open dialog showed when it opened.
struct SeenDialog {
    QString folder;
    QString typedName;
    QStringList filters;
};

// Once the event loop runs: reads the open dialog, types `typed` over its file
// name (unless null) and presses the button `button`. Anything else that is
// open is closed, so a failing test cannot hang.
void answerOpenDialog(SeenDialog& seen, const QString& typed,
                      QDialogButtonBox::StandardButton button) {
    QTimer::singleShot(0, [&seen, typed, button] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* nameEdit = dialog != nullptr
                             ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                             : nullptr;
        if (nameEdit == nullptr) {
            if (modal != nullptr) {
                modal->close();
            }
            return;
        }
        seen = {dialog->directory().absolutePath(), nameEdit->text(), dialog->nameFilters()};
        if (!typed.isNull()) {
            // Typed as a user does, into the focused edit: the selected file gives way.
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog)) {
                dialog->reject();
                return;
            }
            nameEdit->setFocus();
            nameEdit->setText(typed);
        }
        QPushButton* pressed = dialog->findChild<QDialogButtonBox*>()->button(button);
        if (pressed == nullptr || !pressed->isEnabled()) {
            dialog->reject();
            return;
        }
        pressed->click();
        if (dialog->isVisible()) { // refused: the test sees no answer
            dialog->reject();
        }
    });
}

} // namespace

class QtFileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(m_folder.isValid());
        QFile song(m_folder.filePath(QStringLiteral("píseň.mp3")));
        QVERIFY(song.open(QIODevice::WriteOnly));
    }

    void typedNameIsTakenWhetherOrNotItExists_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("existing file") << QStringLiteral("píseň.mp3");
        QTest::newRow("missing file") << QStringLiteral("chybí.mp3");
        QTest::newRow("missing file, full path")
            << m_folder.filePath(QStringLiteral("jinde/chybí.mp3"));
    }

    void typedNameIsTakenWhetherOrNotItExists() {
        QFETCH(QString, typed);
        SeenDialog seen;
        answerOpenDialog(seen, typed, QDialogButtonBox::Open);

        const auto chosen =
            QtFileDialogs().chooseFileToOpen(nullptr, QStringLiteral("Soubory MP3|*.mp3"),
                                             m_folder.filePath(QStringLiteral("píseň.mp3")));

        QVERIFY(chosen);
        QCOMPARE(*chosen, QDir(m_folder.path()).absoluteFilePath(typed));
    }

    void opensAtTheInitialFileWithTheFilter() {
        SeenDialog seen;
        answerOpenDialog(seen, QString(), QDialogButtonBox::Open);
        const QString initial = m_folder.filePath(QStringLiteral("píseň.mp3"));

        const auto chosen =
            QtFileDialogs().chooseFileToOpen(nullptr, QStringLiteral("Soubory MP3|*.mp3"), initial);

        QCOMPARE(seen.folder, QDir(m_folder.path()).absolutePath());
        QCOMPARE(seen.typedName, QStringLiteral("píseň.mp3"));
        QCOMPARE(seen.filters, QStringList{QStringLiteral("Soubory MP3 (*.mp3)")});
        QCOMPARE(chosen, std::optional<QString>(initial));
    }

    void cancelAnswersNothing() {
        SeenDialog seen;
        answerOpenDialog(seen, QStringLiteral("chybí.mp3"), QDialogButtonBox::Cancel);

        const auto chosen = QtFileDialogs().chooseFileToOpen(
            nullptr, QStringLiteral("Soubory MP3|*.mp3"), QString());

        QVERIFY(!chosen);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(QtFileDialogsTest)
#include "qt_file_dialogs_test.moc"
