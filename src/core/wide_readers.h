#pragma once

// The readers of text held in memory come in two kinds: wide ones, for x86-64
// processors with AVX2, that look at sixty-four bytes at a time, and portable
// ones for every processor. A build with TARABUS_PORTABLE_READERS has only the
// portable ones, so that their tests run them on any machine.
#if defined(__x86_64__) && !defined(TARABUS_PORTABLE_READERS)
#define TARABUS_WIDE_READERS 1

namespace tarabus {

inline bool processorReadsWide() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

} // namespace tarabus
#endif
