#pragma once

#include <string>
#include <string_view>

namespace tarabus {

inline constexpr int kStockReplyCount = 9;

// Stock reply `number` (0..8) in code page 1250 for a user whose
// PohlaviUzivatele is `pohlaviUzivatele`: reply 3 speaks to a man only when
// the setting is exactly "muz".
std::string stockReply(int number, std::string_view pohlaviUzivatele);

} // namespace tarabus
