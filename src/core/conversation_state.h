#pragma once

#include <string>
#include <vector>

namespace tarabus {

// The main window's record of the running session. Read and written on the
// user-interface thread only.
struct ConversationState {
    int InputLine = 0;      // memo line that holds the sentence being typed
    std::string Sentence;   // the typed characters, folded; lower-cased on Enter
    int SentenceLength = 0; // characters typed on the input line
    int EchoGuard = 0;      // swallows the notifications of the Backspace rewrite
    bool Replying = false;  // the program itself is writing into the memo
    bool WakeUpSuspended = false;
    int IdleSeconds = 0;
    int DurationSeconds = 0;
    int DurationMinutes = 0;
    int DurationHours = 0;
    int SentenceCount = 0;
    // Every word of the last sentence handed to the reply engine, with no upper
    // limit on their number: a long sentence keeps all its words for matching.
    std::vector<std::string> InputWords{std::string()};
    int LastInputWord = 0;
    int LastAnswer = 0;
    int LastStockReply = 0;
    int LastWakeUpLine = 0;
    bool MusicPlaying = false;
};

} // namespace tarabus
