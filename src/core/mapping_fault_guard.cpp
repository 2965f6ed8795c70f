/*
 * Keeps reads of a shrinking mapped file going: a process-wide SIGBUS handler puts a zero page in
 * place of a faulting page inside a guarded range. Constructors publish their ranges in a fixed
 * table of atomics, which the handler scans without a lock, and destructors withdraw them. The
 * first guard installs the handler, and no destructor takes it out again.
 */
#include "core/mapping_fault_guard.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace tarabus {
namespace {

struct GuardedRange {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
};

GuardedRange g_ranges[MappingFaultGuard::kGuardedRanges];
struct sigaction g_previousAction {};

bool replaceWithZeroPage(std::uintptr_t address) {
    for (const GuardedRange& range : g_ranges) {
        if (address >= range.begin.load() && address < range.end.load()) {
            const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
            // Clears the offset within the page, since MAP_FIXED needs an aligned address: with
            // 4096-byte pages, 0x12345 becomes 0x12000.
            void* page = reinterpret_cast<void*>(address & ~(pageSize - 1));
            return ::mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1,
                          0) != MAP_FAILED;
        }
    }
    return false;
}

void onBusError(int signal, siginfo_t* info, void* context) {
    if (replaceWithZeroPage(reinterpret_cast<std::uintptr_t>(info->si_addr))) {
        return; // the faulting read runs again and finds zeros
    }
    // SA_SIGINFO tells which of the two handler fields the earlier action filled in.
    if (g_previousAction.sa_flags & SA_SIGINFO) {
        g_previousAction.sa_sigaction(signal, info, context);
        return;
    }
    if (g_previousAction.sa_handler != SIG_DFL && g_previousAction.sa_handler != SIG_IGN) {
        g_previousAction.sa_handler(signal);
        return;
    }
    ::sigaction(SIGBUS, &g_previousAction, nullptr);
    ::raise(SIGBUS);
}

void installHandlerOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &g_previousAction);
    });
}

} // namespace

MappingFaultGuard::MappingFaultGuard(const void* begin, std::size_t size) {
    installHandlerOnce();
    const auto first = reinterpret_cast<std::uintptr_t>(begin);
    for (int slot = 0; slot < kGuardedRanges; ++slot) {
        std::uintptr_t free = 0;
        if (g_ranges[slot].begin.compare_exchange_strong(free, first)) {
            // Until this store the end is 0, so a half-filled slot matches no address.
            g_ranges[slot].end.store(first + size);
            m_slot = slot;
            return;
        }
    }
}

MappingFaultGuard::~MappingFaultGuard() {
    if (m_slot >= 0) {
        // Clearing begin last frees the slot only once its end is 0 again, ready for the next
        // claim.
        g_ranges[m_slot].end.store(0);
        g_ranges[m_slot].begin.store(0);
    }
}

} // namespace tarabus
