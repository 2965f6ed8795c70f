/*
 * Serves a log as numbered rows while it is still being indexed. open() scans the first block at
 * once and leaves the rest of a larger file to a thread, which shares m_index under m_indexLock
 * and sets m_scanned at its end. A timer publishes the growing row count in m_rows, and row text
 * is read from the file on request.
 */
#include "tarabus/log_viewer/log_file_lines.h"

#include "core/line_reader.h"
#include "tarabus/text/qt_text.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace tarabus {
namespace {

constexpr std::uint64_t kReadAtOnce = 1 << 20;
constexpr int kPollMilliseconds = 50;

int asRows(std::uint64_t lines) {
    return static_cast<int>(std::min<std::uint64_t>(lines, INT_MAX));
}

} // namespace

LogFileLines::LogFileLines(QObject* parent) : QObject(parent) {
    m_poll.setInterval(kPollMilliseconds);
    connect(&m_poll, &QTimer::timeout, this, &LogFileLines::takeScannedLines);
}

LogFileLines::~LogFileLines() = default;

void LogFileLines::open(const QString& path) {
    m_file = std::make_unique<FileBytes>(path);
    const std::uint64_t size = m_file->size();
    std::string first(static_cast<std::size_t>(std::min(size, kReadAtOnce)), '\0');
    first.resize(m_file->readAt(0, first.data(), first.size()));
    m_index.scan(first);
    // A 3 MiB file has its first 1 MiB indexed above, before the thread exists and so without the
    // lock; the thread goes on from that offset.
    if (first.size() < size) {
        m_scanner = std::jthread(
            [this, file = m_file->duplicate(), from = first.size(), size](std::stop_token stop) {
                scanInBackground(*file, from, size, std::move(stop));
            });
        m_poll.start();
    } else {
        m_scanned = true;
    }
    takeScannedLines();
}

// The file is read up to the size it had when the viewer opened; what is
// appended later is not shown, and a file cut short ends the scan early.
void LogFileLines::scanInBackground(FileBytes& file, std::uint64_t from, std::uint64_t to,
                                    std::stop_token stop) {
    std::vector<char> buffer(kReadAtOnce);
    while (from < to && !stop.stop_requested()) {
        const std::size_t got = file.readAt(
            from, buffer.data(), static_cast<std::size_t>(std::min(to - from, kReadAtOnce)));
        if (got == 0) {
            break;
        }
        // Taken after the read, so the window's thread never waits for this thread's disk access.
        const std::scoped_lock lock(m_indexLock);
        m_index.scan(std::string_view(buffer.data(), got));
        from += got;
    }
    m_scanned = true;
}

void LogFileLines::takeScannedLines() {
    // Read before the count: once it is true no scan follows and the count is final. Read
    // afterwards, it could turn true behind a partial count and stop the timer too early.
    const bool scanned = m_scanned;
    int rows = 0;
    {
        const std::scoped_lock lock(m_indexLock);
        // Until the scan ends, the last line may be cut at a block's edge, so only complete lines
        // count.
        rows = asRows(scanned ? m_index.lineCount() : m_index.completeLines());
    }
    if (scanned) {
        m_poll.stop();
        m_complete = true;
    }
    if (rows != m_rows || scanned) {
        m_rows = rows;
        emit linesAdded();
    }
}

QString LogFileLines::line(int row) const {
    return text(row, std::string::npos);
}

QString LogFileLines::shownLine(int row) const {
    // The one byte beyond the limit tells a longer line from one that just fits: with a limit of
    // 100, 100 characters stay whole and 101 become 100 and an ellipsis.
    QString shown = text(row, shownCharacters + 1);
    if (static_cast<std::size_t>(shown.size()) > shownCharacters) {
        shown.resize(static_cast<qsizetype>(shownCharacters));
        shown += QChar(0x2026);
    }
    return shown;
}

int LogFileLines::longestLineRow() const {
    const std::scoped_lock lock(m_indexLock);
    return asRows(m_index.longestLineRow());
}

std::vector<LineReader::Span> LogFileLines::spansOf(const std::map<int, int>& runs) const {
    std::vector<LineReader::Span> spans;
    if (!m_file) {
        return spans;
    }
    const std::scoped_lock lock(m_indexLock);
    LineReader reader(m_index, *m_file);
    for (const auto& [first, last] : runs) {
        // A run includes both its ends: 3 to 5 gives one span from the start of row 3 to the end
        // of row 5.
        spans.push_back({reader.span(static_cast<std::uint64_t>(first)).start,
                         reader.span(static_cast<std::uint64_t>(last)).end});
    }
    return spans;
}

std::unique_ptr<FileBytes> LogFileLines::duplicateFile() const {
    return m_file ? m_file->duplicate() : std::make_unique<FileBytes>(QString());
}

QString LogFileLines::text(int row, std::size_t maxBytes) const {
    if (row < 0 || row >= m_rows) {
        return QString();
    }
    const std::scoped_lock lock(m_indexLock);
    const std::string bytes =
        LineReader(m_index, *m_file).text(static_cast<std::uint64_t>(row), maxBytes);
    return toQString(bytes);
}

} // namespace tarabus
