#include "core/read_buffer.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace tarabus {
namespace {

bool alignedTo64(const char* bytes) {
    return reinterpret_cast<std::uintptr_t>(bytes) % 64 == 0;
}

// A file that grew while it was read keeps what was read before the room grew.
TEST(ReadBuffer, GrowsAlignedAndKeepsWhatWasRead) {
    ReadBuffer buffer;
    char* small = buffer.room(10, 0);
    ASSERT_TRUE(alignedTo64(small));
    std::memcpy(small, "dictionary", 10);
    char* large = buffer.room(1 << 20, 10);
    ASSERT_TRUE(alignedTo64(large));
    EXPECT_EQ(std::string(large, 10), "dictionary");
    EXPECT_EQ(buffer.room(100, 0), large) << "a smaller file reuses the room";
}

} // namespace
} // namespace tarabus
