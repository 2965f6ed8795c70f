/*
 * Computes a download time by bringing the size to bits and the speed to bits per second. Sizes
 * step by 1024 but speeds by 1000.
 */
#include "plugins/selvano/download_time.h"

namespace selvano {

double bytesIn(SizeUnit unit) {
    switch (unit) {
    case SizeUnit::Bytes:
        return 1.0;
    case SizeUnit::Kilobytes:
        return 1024.0;
    case SizeUnit::Megabytes:
        return 1024.0 * 1024.0;
    case SizeUnit::Gigabytes:
        return 1024.0 * 1024.0 * 1024.0;
    }
    return 1.0;
}

double bitsPerSecondIn(SpeedUnit unit) {
    return unit == SpeedUnit::MegabitsPerSecond ? 1'000'000.0 : 1'000.0;
}

// One megabyte at 8 megabits per second is 8388608 / 8000000, about 1.05 seconds.
double downloadSeconds(double size, SizeUnit sizeUnit, double speed, SpeedUnit speedUnit) {
    const double bits = size * bytesIn(sizeUnit) * 8.0;
    return bits / (speed * bitsPerSecondIn(speedUnit));
}

} // namespace selvano
