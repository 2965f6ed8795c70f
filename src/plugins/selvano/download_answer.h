#pragma once

#include "plugins/selvano/download_time.h"

#include <QString>

namespace selvano {

// The calculator's answer to what the user typed: either the download time in
// words or a Czech message saying what is wrong with the input.
struct DownloadAnswer {
    bool ok = false;
    QString text;

    bool operator==(const DownloadAnswer&) const = default;
};

DownloadAnswer downloadAnswer(const QString& sizeText, SizeUnit sizeUnit, const QString& speedText,
                              SpeedUnit speedUnit);

} // namespace selvano
