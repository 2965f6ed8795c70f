#pragma once

#include "felgrin/mail_endpoints.h"
#include "felgrin/message_boxes.h"
#include "felgrin/report_transfer.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace felgrin {

// Felgrin's one window, "Poslání chyb": an optional note to the author and the
// button that mails it together with Tarabus's error log.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    TForm1(const MailEndpoints& endpoints, MessageBoxes& boxes, QWidget* parent = nullptr);

    // The start checks on the program's command line (`arguments` begins with
    // the program itself; the next one is Tarabus's program folder with its
    // trailing "/"). Fixes the error log's path for the run. Returns false
    // after the message that says why the program must end instead of showing
    // the window.
    bool FormCreate(const QStringList& arguments);

private:
    void Button1Click();
    void sendingFinished(const SendResult& result);
    void saveReport();
    QString iniPath() const;

    MailEndpoints m_endpoints;
    MessageBoxes& m_boxes;
    QString m_errorLogPath;
    ErrorReport m_report; // the one sent last, which the user may save instead
    ReportTransfer m_transfer;
    QLabel* m_Label1;
    QPlainTextEdit* m_Memo1;
    QPushButton* m_Button1;
};

} // namespace felgrin
