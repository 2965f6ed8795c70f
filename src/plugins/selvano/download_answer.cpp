/*
 * Checks the typed size and speed, then words the download time. The first failed check returns
 * its message at once, so when both fields are wrong the user hears about the size first. The
 * calculation is reached only with a size of zero or more and a speed above zero.
 */
#include "plugins/selvano/download_answer.h"

#include "plugins/selvano/czech_duration.h"
#include "plugins/selvano/number_input.h"

#include <cmath>

namespace selvano {

namespace {

// A million years; beyond it the figures are a typing mistake, and whole seconds
// would no longer be exact.
constexpr double longestAnswerSeconds = 1e6 * 365.25 * 24 * 3600;

DownloadAnswer refused(const QString& message) {
    return {false, message};
}

} // namespace

DownloadAnswer downloadAnswer(const QString& sizeText, SizeUnit sizeUnit, const QString& speedText,
                              SpeedUnit speedUnit) {
    if (sizeText.trimmed().isEmpty()) {
        return refused(QStringLiteral("Zadejte prosím velikost souboru."));
    }
    // Comes after the test for blank text, so an empty field is asked for a value and not called a
    // wrong number.
    const auto size = parseCzechNumber(sizeText);
    if (!size) {
        return refused(QStringLiteral("Velikost souboru „%1“ není číslo. Zadejte například 700 "
                                      "nebo 1,5.")
                           .arg(sizeText.trimmed()));
    }
    if (*size < 0) {
        return refused(QStringLiteral("Velikost souboru nesmí být záporná."));
    }
    if (speedText.trimmed().isEmpty()) {
        return refused(QStringLiteral("Zadejte prosím rychlost linky."));
    }
    const auto speed = parseCzechNumber(speedText);
    if (!speed) {
        return refused(QStringLiteral("Rychlost linky „%1“ není číslo. Zadejte například 56 "
                                      "nebo 2,5.")
                           .arg(speedText.trimmed()));
    }
    // Zero is refused here, though allowed for the size, because downloadSeconds() divides by the
    // speed.
    if (*speed <= 0) {
        return refused(QStringLiteral("Rychlost linky musí být větší než nula."));
    }
    const double seconds = downloadSeconds(*size, sizeUnit, *speed, speedUnit);
    // The negated comparison also catches NaN, which a plain "greater than" would let through. It
    // keeps the value within the range of llround() below.
    if (!(seconds <= longestAnswerSeconds)) {
        return refused(QStringLiteral("Stahování by trvalo déle než milion let. Zkontrolujte "
                                      "prosím zadané hodnoty."));
    }
    // 0.3 would round to "0 sekund", while 0.5 already rounds up to 1. A size of zero passes by
    // and does read "0 sekund".
    if (seconds > 0 && seconds < 0.5) {
        return {true, QStringLiteral("méně než 1 sekunda")};
    }
    const auto whole = static_cast<qint64>(std::llround(seconds));
    return {true, QStringLiteral("%1 (%2)").arg(czechDuration(whole), clockDuration(whole))};
}

} // namespace selvano
