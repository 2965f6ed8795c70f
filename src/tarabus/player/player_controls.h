#pragma once

#include "core/conversation_state.h"
#include "tarabus/main_window/main_window_services.h"

#include <QObject>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class QWidget;

namespace tarabus {

class ErrorGuard;
class TMPEGPlayer;
struct UserSettings;

// The player row of the main window: play, stop and "Otevřít", which chooses
// the MP3 file. Playing creates a new player for the chosen file, stopping
// stops and frees it. A player error is not caught here: it ends the handler
// and goes, through the main window's guard, to AppOnException.
class PlayerControls : public QObject {
    Q_OBJECT
public:
    // What the controls are handed: the row's buttons and path label in the
    // main window, the user's settings, the state whose MusicPlaying they
    // keep, the services and the guard of the handlers.
    struct Parts {
        QWidget& mainWindow; // the owner of the controls and of their boxes
        QPushButton& btnPlay;
        QPushButton& btnStop;
        QPushButton& btnOtevrit;
        QLabel& lblCesta;
        const UserSettings& settings;
        ConversationState& state;
        const MainWindowServices& services;
        const ErrorGuard& guard;
    };

    // Connects the three buttons and gives play and stop their pictures.
    explicit PlayerControls(const Parts& parts);
    ~PlayerControls() override;

    void btnPlayClick();
    void btnStopClick();
    void btnOtevritClick();

    // The session start: with PrehratPoSpusteni on, plays PrehratSoubor as the
    // play button does, without stopping anything first, or tells the user that
    // the file is missing. Raises TMPEGError when the library refuses.
    void startAtLogin();
    // The session end: stops the music as the stop button does; raises
    // TMPEGError when the library refuses, and the music then stays on.
    void stopMusic();

private:
    void connectButton(QPushButton& button, void (PlayerControls::*handler)());
    void play(const QString& path);
    void closeFailedStart();
    void showError(const QString& text);

    Parts m_parts;
    std::unique_ptr<TMPEGPlayer> m_player;
};

} // namespace tarabus
