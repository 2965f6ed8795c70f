#include "felgrin/tform1.h"

#include "accessible_role/accessible_role.h"
#include "felgrin/saved_report.h"
#include "felgrin/send_failure_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace felgrin {

namespace {

const QString messageCaption = QStringLiteral("Zpráva");
// Errors of a send are reported as the application's own error box would.
const QString errorCaption = QStringLiteral("Felgrin");
const QString doneCaption = QStringLiteral("Poslání chyb");

} // namespace

TForm1::TForm1(const MailEndpoints& endpoints, MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent), m_endpoints(endpoints), m_boxes(boxes),
      m_Label1(new QLabel(QStringLiteral("Zpráva autorovi: (nemusíte vyplňovat)"), this)),
      m_Memo1(new QPlainTextEdit(this)),
      m_Button1(new QPushButton(QStringLiteral("Pošli chyby"), this)) {
    // A screen reader takes the program's one window for a window, not a pane.
    accessible_role::registerRole(metaObject()->className(), QAccessible::Window);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Poslání chyb"));
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Memo1->setObjectName(QStringLiteral("Memo1"));
    m_Memo1->setMinimumSize(185, 129);
    // A text box takes no name from its caption on the accessibility bus.
    m_Label1->setBuddy(m_Memo1);
    m_Memo1->setAccessibleName(QStringLiteral("Zpráva autorovi"));
    m_Memo1->setAccessibleDescription(
        QStringLiteral("Nepovinná zpráva, která se pošle autorovi spolu se záznamem chyb."));
    // Tab goes on to the button, as in a dialog; Enter starts a new line.
    m_Memo1->setTabChangesFocus(true);
    m_Button1->setObjectName(QStringLiteral("Button1"));
    m_Button1->setAccessibleDescription(
        QStringLiteral("Pošle autorovi e-mailem záznam chyb programu Tarabus."));

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_Button1);
    buttonRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Label1);
    layout->addWidget(m_Memo1, 1);
    layout->addLayout(buttonRow);
    resize(242, 242);

    connect(m_Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(&m_transfer, &ReportTransfer::finished, this, &TForm1::sendingFinished);
}

bool TForm1::FormCreate(const QStringList& arguments) {
    const auto folder = arguments.value(1);
    if (folder.isEmpty()) {
        m_boxes.showMessage(messageCaption,
                            QStringLiteral("Tento plugin nejde samostatně spustit !"));
        return false;
    }
    // Tarabus passes its folder with the trailing "/", so the name is
    // appended without a separator.
    m_errorLogPath = folder + QLatin1String(errorLogFileName);
    if (!QFileInfo(m_errorLogPath).isFile()) {
        m_boxes.showMessage(messageCaption,
                            QStringLiteral("Program neudělal žádnou chybu, takže není co poslat."));
        return false;
    }
    return true;
}

void TForm1::Button1Click() {
    QString error;
    const auto errorLog = readErrorLog(m_errorLogPath, error);
    if (!errorLog) {
        m_boxes.showError(this, errorCaption, error);
        return;
    }
    m_Button1->setEnabled(false);
    m_report = ErrorReport{m_Memo1->toPlainText(), *errorLog};
    m_transfer.start(m_endpoints, m_report);
}

// The error's own text comes first, then what it means and what to do; the
// memo keeps its text and the window stays open either way.
void TForm1::sendingFinished(const SendResult& result) {
    m_Button1->setEnabled(true);
    if (result.failure == SendFailure::None) {
        m_boxes.showInformation(
            this, doneCaption,
            QStringLiteral("Chyby byly odeslány autorovi. Děkujeme, že pomáháte program zlepšit."));
        return;
    }
    const QString text = result.error + QStringLiteral("\n\n") +
                         sendFailureExplanation(result.failure, m_endpoints, iniPath());
    if (m_boxes.offerToSave(this, errorCaption, text)) {
        saveReport();
    }
}

// Asks again after a file that cannot be written, until a save succeeds or
// the user cancels; the error log itself is only read.
void TForm1::saveReport() {
    const QByteArray text = savedReportText(m_report, m_endpoints.recipient);
    QString path = QDir::home().filePath(QStringLiteral("Chyby Tarabusu.txt"));
    while (const auto chosen = m_boxes.chooseSaveFile(this, path)) {
        path = *chosen;
        QString error;
        if (saveReportFile(path, text, error)) {
            m_boxes.showInformation(
                this, doneCaption,
                QStringLiteral("Chyby jsou uložené v souboru %1. Pošlete ho prosím jako přílohu "
                               "e-mailu na adresu %2.")
                    .arg(QDir::toNativeSeparators(path), m_endpoints.recipient));
            return;
        }
        m_boxes.showError(this, errorCaption,
                          QStringLiteral("Soubor %1 nejde uložit: %2\n\nVyberte prosím jinou "
                                         "složku. Záznam chyb ErrorLog.txt zůstává beze změny.")
                              .arg(QDir::toNativeSeparators(path), error));
    }
}

QString TForm1::iniPath() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                    QLatin1String(mailSettingsFileName));
}

} // namespace felgrin
