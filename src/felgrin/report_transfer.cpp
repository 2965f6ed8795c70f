/*
 * Runs one blocking send on a worker thread and brings its result back through the event loop of
 * this object's thread.
 */
#include "felgrin/report_transfer.h"

#include "felgrin/smtp_sender.h"

namespace felgrin {

ReportTransfer::ReportTransfer(QObject* parent) : QObject(parent) {}

ReportTransfer::~ReportTransfer() {
    if (m_thread) {
        m_cancelled = true;
        m_thread->wait();
    }
}

void ReportTransfer::start(const MailEndpoints& endpoints, const ErrorReport& report) {
    m_thread.reset(QThread::create(
        [this, endpoints, report] { m_result = SmtpSender(m_cancelled).send(endpoints, report); }));
    connect(m_thread.get(), &QThread::finished, this, &ReportTransfer::threadFinished);
    m_thread->start();
}

void ReportTransfer::threadFinished() {
    // The worker emits QThread::finished just before it ends, so wait() must come before the
    // QThread is deleted.
    m_thread->wait();
    m_thread.reset();
    emit finished(m_result);
}

} // namespace felgrin
