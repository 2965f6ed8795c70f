#pragma once

#include "core/line_copy.h"
#include "tarabus/log_viewer/file_bytes.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace tarabus {

// Copies runs of lines of a log to the clipboard. The log is read and
// converted by a thread of its own, so that the window goes on answering
// while megabytes are copied; the window's thread puts the text on the
// clipboard when it is whole. A copy of more than maxBytes is refused before
// anything is read: the clipboard keeps its text in memory at two bytes a
// character, and a paste makes another copy of it.
class LogCopy : public QObject {
    Q_OBJECT
public:
    static constexpr std::uint64_t maxBytes = std::uint64_t{64} << 20;

    explicit LogCopy(QObject* parent = nullptr);
    // A copy still running is given up; the clipboard stays as it was.
    ~LogCopy() override;

    // Starts copying the spans of `file`, giving up a copy still running.
    // False, with nothing started, when the text would exceed maxBytes.
    bool start(std::unique_ptr<FileBytes> file, std::vector<LineReader::Span> spans);
    bool isRunning() const { return m_running; }

signals:
    // Characters copied so far, of at most `total`.
    void progress(qint64 copied, qint64 total);
    // The clipboard holds the copied text.
    void finished();

private:
    void copyInBackground(FileBytes& file, const LineCopy& lines, std::stop_token stop,
                          unsigned generation);
    void finish(unsigned generation, const QString& text);

    std::jthread m_worker;
    unsigned m_generation = 0; // tells the current copy's reports from a given-up one's
    bool m_running = false;
};

} // namespace tarabus
