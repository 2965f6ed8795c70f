#pragma once

#include "core/line_index.h"
#include "tarabus/log_viewer/file_bytes.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tarabus {

// The lines of a log file as it was when it was opened, however big: the
// first megabyte is indexed at once, the rest by a thread of its own while
// the window goes on; linesAdded() tells of each batch of lines found. Only
// the sparse line index stays in memory; a line is read from the file when
// it is asked for. Lines end at LF; a CR before it is not part of the line.
class LogFileLines : public QObject {
    Q_OBJECT
public:
    // A row shows at most this many characters of its line (a log line of
    // megabytes cannot be read on a screen anyway); copying takes it whole.
    static constexpr std::size_t shownCharacters = 2000;

    explicit LogFileLines(QObject* parent = nullptr);
    ~LogFileLines() override;

    // Shows the file at `path`; a file that cannot be read shows one empty line.
    void open(const QString& path);

    int rowCount() const { return m_rows; }
    bool isComplete() const { return m_complete; }
    // The whole line, and its first shownCharacters characters for a row
    // (ending in "…" when there is more).
    QString line(int row) const;
    QString shownLine(int row) const;
    // The row of the longest line found so far.
    int longestLineRow() const;
    // Where each run of rows (first row -> last row, all below rowCount())
    // starts and ends in the file, for copying them.
    std::vector<LineReader::Span> spansOf(const std::map<int, int>& runs) const;
    // The open file for a reader in another thread.
    std::unique_ptr<FileBytes> duplicateFile() const;

signals:
    void linesAdded();

private:
    void scanInBackground(FileBytes& file, std::uint64_t from, std::uint64_t to,
                          std::stop_token stop);
    void takeScannedLines();
    QString text(int row, std::size_t maxBytes) const;

    std::unique_ptr<FileBytes> m_file;
    mutable std::mutex m_indexLock; // the scanner thread adds to m_index
    LineIndex m_index;
    std::atomic<bool> m_scanned{false};
    std::jthread m_scanner;
    QTimer m_poll;
    int m_rows = 0;
    bool m_complete = false;
};

} // namespace tarabus
