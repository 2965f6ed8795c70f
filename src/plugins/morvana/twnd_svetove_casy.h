#pragma once

#include <QDateTime>
#include <QWidget>
#include <vector>

class QLabel;
class QTimer;

namespace morvana {

// The world clocks: one row per city with its time, date and offset from UTC,
// refreshed every second.
class TwndSvetoveCasy : public QWidget {
    Q_OBJECT

public:
    explicit TwndSvetoveCasy(QWidget* parent = nullptr);

    // Shows every city's time at the instant `utc`; the timer passes the clock's now.
    void showTimes(const QDateTime& utc);

private:
    struct CityRow {
        QLabel* time;
        QLabel* date;
    };

    void tmrHodinyTimer();

    std::vector<CityRow> m_rows;
    QTimer* m_tmrHodiny = nullptr;
};

} // namespace morvana
