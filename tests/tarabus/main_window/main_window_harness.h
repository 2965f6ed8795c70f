#pragma once

#include "tarabus/login/login_context.h"
#include "tarabus/main_window/twnd_hlavni.h"
#include "tests/tarabus/fakes/fake_clock.h"
#include "tests/tarabus/fakes/recording_dialogs.h"
#include "tests/tarabus/fakes/recording_message_boxes.h"
#include "tests/tarabus/fakes/recording_screen_saver.h"
#include "tests/tarabus/fakes/recording_shell.h"
#include "tests/tarabus/fakes/recording_sounds.h"
#include "tests/tarabus/support/test_installation.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tarabus {
class MemoBox;
}

namespace tarabus::testing {

// A real main window over a fresh installation, with recording fakes for
// message boxes and sounds and a clock that stands still.
class MainWindowHarness {
public:
    MainWindowHarness();

    // Creates the window (which runs its start-up) and shows it. Without a
    // login dialog of its own the harness only counts the openings.
    TwndHlavni& create(std::function<void(const LoginContext&)> openLoginDialog = nullptr);
    // What a login does for the conversation: the window takes input, the
    // shortcuts are in place and the user's log is open.
    void startSession();

    // Types each character as a key press; "\b" is Backspace.
    void type(const QString& keys);
    void pressEnter();
    QStringList memoLines() const;
    QStringList logLines() const; // without the CR LF
    int soundsPlayed(const QString& name) const;

    TwndHlavni& window() { return *m_window; }
    MemoBox& memo();

    TestInstallation installation;
    RecordingMessageBoxes boxes;
    RecordingFileDialogs fileDialogs;
    RecordingColorDialogs colorDialogs;
    RecordingSounds sounds;
    FakeClock clock;
    RecordingScreenSaver screenSaver;
    RecordingShell shell;
    int loginDialogsOpened = 0;
    int programEnds = 0;

private:
    std::unique_ptr<TwndHlavni> m_window;
};

} // namespace tarabus::testing
