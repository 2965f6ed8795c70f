#pragma once

#include <functional>

namespace tarabus::testing {

// Runs `work` in `count` processes of their own, as several copies of the
// program would, each told its index. The processes are forked first and
// released together once all exist, so that their work overlaps; the call
// returns when all have ended, with the number of those whose work returned
// false, raised an exception or did not end normally.
int failedProcesses(int count, const std::function<bool(int index)>& work);

} // namespace tarabus::testing
