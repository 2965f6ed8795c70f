#pragma once

#include "felgrin/error_report.h"
#include "felgrin/mail_endpoints.h"
#include "felgrin/smtp_sender.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

namespace felgrin {

// Sends one error report on a worker thread, so that the window keeps
// repainting and answering while the server is slow; the end of the transfer
// comes back as a signal on the thread that started it.
class ReportTransfer : public QObject {
    Q_OBJECT

public:
    explicit ReportTransfer(QObject* parent = nullptr);
    // Stops a transfer that is still running and waits for its thread.
    ~ReportTransfer() override;

    // Starts sending. One transfer at a time: the caller waits for finished()
    // before it starts the next.
    void start(const MailEndpoints& endpoints, const ErrorReport& report);

signals:
    // How the send ended: sent, or why not.
    void finished(const felgrin::SendResult& result);

private:
    void threadFinished();

    std::atomic<bool> m_cancelled{false};
    std::unique_ptr<QThread> m_thread;
    SendResult m_result;
};

} // namespace felgrin
