#pragma once

#include <string>

namespace tarabus {

class TwndHlavni;

// What keeps the user company around the conversation: the clock with the
// date, the name day and the hourly gong, the session's duration with the
// idle wake-up, and the joke that opens a session.
class Companions {
public:
    explicit Companions(TwndHlavni& mainWindow);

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

    TwndHlavni& m_mainWindow;
    std::string m_nameDayText;
    bool m_userSettingsLoaded = false;
};

} // namespace tarabus
