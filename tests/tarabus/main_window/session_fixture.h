#pragma once

#include "tarabus/login/twnd_prihlaseni.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QDir>
#include <QTest>
#include <string>

namespace tarabus::testing {

// A window with users whose settings a test writes, logged in through the
// real login dialog.
class SessionFixture : public MainWindowHarness {
public:
    // A user with these lines in the [Nastaveni] section of their settings.
    void addUser(const QString& name, const std::string& settingsLines) {
        QDir(installation.folder()).mkpath(QStringLiteral("profily/") + name);
        m_users += name.toStdString() + "\n";
        installation.writeCp1250(QStringLiteral("profily/profily.txt"), m_users);
        installation.writeCp1250(QStringLiteral("profily/%1/tarabus.ini").arg(name),
                                 "[OknoAplikace]\nLevaPozice=40\nHorniPozice=30\n[Nastaveni]\n" +
                                     settingsLines);
    }
    void start() { create(&TwndPrihlaseni::open); }
    // Logs in through the open login dialog as the user in `row`.
    void logIn(int row = 0);
    QStringList userLog(const QString& name) const;
    TwndPrihlaseni* loginDialog();

private:
    std::string m_users;
};

} // namespace tarabus::testing
