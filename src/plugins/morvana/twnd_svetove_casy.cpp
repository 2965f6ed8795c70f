/*
 * Builds a grid row for each city and refills its labels from a one-second timer. Rows are made in
 * the order of worldCities(), and showTimes() pairs them with the cities by index, so both must
 * keep the same order and length. The labels and the timer are children of the window, which
 * deletes them.
 */
#include "plugins/morvana/twnd_svetove_casy.h"

#include "accessible_role/accessible_role.h"
#include "plugins/common/plugin_look.h"
#include "plugins/morvana/city_time.h"
#include "plugins/morvana/world_cities.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>

namespace morvana {

namespace {

QLabel* timeLabel(const QByteArray& zoneId, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The zone id keeps the object names apart, as in lblCas_Europe/Prague, as long as no two
    // cities share a zone.
    label->setObjectName(QStringLiteral("lblCas_") + QString::fromLatin1(zoneId));
    QFont font = label->font();
    font.setBold(true);
    // Relative to the font in use, so 10 points become 13 and a larger desktop font grows along.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    label->setFont(font);
    plugin_look::makeValue(*label);
    return label;
}

QLabel* dateLabel(const QByteArray& zoneId, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblDatum_") + QString::fromLatin1(zoneId));
    plugin_look::makeCaption(*label);
    return label;
}

} // namespace

TwndSvetoveCasy::TwndSvetoveCasy(QWidget* parent) : QWidget(parent) {
    // A screen reader takes the program's one window for a window, not a pane.
    accessible_role::registerRole(metaObject()->className(), QAccessible::Window);
    setObjectName(QStringLiteral("wndSvetoveCasy"));
    setWindowTitle(QStringLiteral("Světové časy"));

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(18);
    int row = 0;
    for (const City& city : worldCities()) {
        // Made before its values, so a screen reader reads the city first.
        grid->addWidget(plugin_look::newCaption(city.name, this), row, 0);
        // Braces evaluate from left to right, so the time label is made before the date label, as
        // they stand on screen.
        CityRow cityRow{timeLabel(city.zoneId, this), dateLabel(city.zoneId, this)};
        grid->addWidget(cityRow.time, row, 1);
        grid->addWidget(cityRow.date, row, 2);
        m_rows.push_back(cityRow);
        ++row;
    }

    m_tmrHodiny = new QTimer(this);
    m_tmrHodiny->setObjectName(QStringLiteral("tmrHodiny"));
    m_tmrHodiny->setInterval(1000);
    connect(m_tmrHodiny, &QTimer::timeout, this, &TwndSvetoveCasy::tmrHodinyTimer);
    m_tmrHodiny->start();
    // The first timeout comes a second after the start; this call fills the labels until then.
    tmrHodinyTimer();
}

void TwndSvetoveCasy::showTimes(const QDateTime& utc) {
    const auto& cities = worldCities();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const CityTime shown = cityTimeAt(cities[i].zoneId, utc);
        if (!shown.zoneKnown) {
            // Both labels are overwritten, so no old time remains, and the loop goes on with the
            // other cities.
            m_rows[i].time->setText(QStringLiteral("--:--:--"));
            m_rows[i].date->setText(QStringLiteral("časové pásmo není v systému známé"));
            continue;
        }
        m_rows[i].time->setText(shown.time);
        QString date = shown.date + QStringLiteral(", ") + shown.offset;
        if (shown.daylightTime) {
            date += QStringLiteral(", letní čas");
        }
        m_rows[i].date->setText(date);
    }
}

// Reads the clock afresh at each tick instead of adding a second, so late or missed ticks do not
// add up to an error.
void TwndSvetoveCasy::tmrHodinyTimer() {
    showTimes(QDateTime::currentDateTimeUtc());
}

} // namespace morvana
