#pragma once

// File sizes count in binary steps, as file managers show them (1 kB = 1024 B);
// line speeds count in decimal steps, as providers sell them (1 kbit/s = 1000 bit/s).
namespace selvano {

enum class SizeUnit { Bytes, Kilobytes, Megabytes, Gigabytes };
enum class SpeedUnit { KilobitsPerSecond, MegabitsPerSecond };

double bytesIn(SizeUnit unit);
double bitsPerSecondIn(SpeedUnit unit);

// Seconds that `size` takes at `speed`, both in their units; speed must be above zero.
double downloadSeconds(double size, SizeUnit sizeUnit, double speed, SpeedUnit speedUnit);

} // namespace selvano
