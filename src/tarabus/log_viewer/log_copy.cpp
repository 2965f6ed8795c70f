/*
 * Decodes the copied text in a worker thread and hands the result to the window's thread. start()
 * checks the size and launches the worker, which decodes piece by piece, posts progress, and posts
 * finish() only after a whole run. The generation number links them: a posted report counts only
 * while its number is the latest.
 */
#include "tarabus/log_viewer/log_copy.h"

#include "core/cp1250.h"

#include <QApplication>
#include <QClipboard>

namespace tarabus {
namespace {

void appendDecoded(QString& text, std::string_view cp1250Text) {
    const qsizetype at = text.size();
    text.resize(at + static_cast<qsizetype>(cp1250Text.size()));
    QChar* out = text.data() + at;
    for (const char byte : cp1250Text) {
        *out++ = QChar(cp1250::toUnicode(byte));
    }
}

} // namespace

LogCopy::LogCopy(QObject* parent) : QObject(parent) {}

// m_worker is destroyed, and so stopped and joined, before the QObject base, so the thread has a
// valid object to post to until it ends.
LogCopy::~LogCopy() = default;

bool LogCopy::start(std::unique_ptr<FileBytes> file, std::vector<LineReader::Span> spans) {
    auto lines = std::make_unique<LineCopy>(std::move(spans));
    // Checked before the old worker is stopped, so a refused request leaves a running copy going.
    if (lines->maxSize() > maxBytes) {
        return false;
    }
    m_worker = std::jthread(); // stops and joins a copy still running
    // The join does not remove reports already queued: one from copy 1 that arrives after this
    // becomes 2 is ignored.
    const unsigned generation = ++m_generation;
    m_running = true;
    m_worker = std::jthread(
        [this, file = std::move(file), lines = std::move(lines), generation](std::stop_token stop) {
            copyInBackground(*file, *lines, std::move(stop), generation);
        });
    return true;
}

// Runs in the copying thread: it touches no member, and reports through
// queued calls that the window's thread makes, which drops them when this
// object is gone or a later copy has started.
void LogCopy::copyInBackground(FileBytes& file, const LineCopy& lines, std::stop_token stop,
                               unsigned generation) {
    QString text;
    text.reserve(static_cast<qsizetype>(lines.maxSize()));
    const auto total = static_cast<qint64>(lines.maxSize());
    const bool whole = lines.run(file, [&](std::string_view piece) {
        if (stop.stop_requested()) {
            return false;
        }
        appendDecoded(text, piece);
        QMetaObject::invokeMethod(
            this,
            [this, generation, copied = static_cast<qint64>(text.size()), total] {
                if (generation == m_generation) {
                    emit progress(copied, total);
                }
            },
            Qt::QueuedConnection);
        return true;
    });
    if (whole) {
        QMetaObject::invokeMethod(
            this, [this, generation, text = std::move(text)] { finish(generation, text); },
            Qt::QueuedConnection);
    }
}

void LogCopy::finish(unsigned generation, const QString& text) {
    if (generation != m_generation) {
        return;
    }
    // Cleared before finished() goes out, so a slot that asks isRunning() gets false.
    m_running = false;
    QApplication::clipboard()->setText(text);
    emit finished();
}

} // namespace tarabus
