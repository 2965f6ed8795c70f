#pragma once

#include "core/clock_rules.h"
#include "core/conversation_state.h"

#include <QString>
#include <functional>
#include <string>

class QLabel;

namespace tarabus {

class ConversationLog;
class MemoBox;
class RandomGenerator;
struct UserSettings;

namespace platform {
class Clock;
class Sounds;
} // namespace platform

// What keeps the user company around the conversation: the clock with the
// date, the name day and the hourly gong, the session's duration with the
// idle wake-up, and the joke that opens a session.
class Companions {
public:
    // What the companions are handed: the conversation they write into, the
    // user's settings they follow, the labels they show and the services.
    struct Parts {
        ConversationState& state;
        MemoBox& memo;
        ConversationLog& log;
        RandomGenerator& random;
        const UserSettings& settings;
        QLabel& lblDatum;
        QLabel& lblSvatek;
        QLabel& lblHodiny;
        platform::Clock& clock;
        platform::Sounds& sounds;
        QString programFolder;
        // Reports a file that could not be read (the main window's Chyba).
        std::function<void(int errorCode, const std::string& fileName)> Chyba;
    };

    explicit Companions(Parts parts);

    void SvatekDnes();
    const std::string& NameDayText() const { return m_nameDayText; }
    void showDateAndNameDay();

    void tmrHodinyTimer();
    void tmrDobaRozhovoruTimer();
    void NapisVtip();

    // From the first login on, the hourly gong follows the user's setting.
    void userSettingsLoaded() { m_userSettingsLoaded = true; }

private:
    void wakeUp();

    Parts m_parts;
    std::string m_nameDayText;
    ClockTicks m_clockTicks;
    bool m_userSettingsLoaded = false;
};

} // namespace tarabus
