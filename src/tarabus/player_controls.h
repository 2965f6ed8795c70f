#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QPushButton;

namespace tarabus {

class TMPEGPlayer;
class TwndHlavni;

// The player row of the main window: play, stop and "Otevřít", which chooses
// the MP3 file. Playing creates a new player for the chosen file, stopping
// stops and frees it. A player error is not caught here: it ends the handler
// and goes, through the main window's guard, to AppOnException.
class PlayerControls : public QObject {
    Q_OBJECT
public:
    // Connects the three buttons and gives play and stop their pictures.
    explicit PlayerControls(TwndHlavni& mainWindow);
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
    void connectButton(QPushButton* button, void (PlayerControls::*handler)());
    void play(const QString& path);
    void closeFailedStart();
    void showError(const QString& text);

    TwndHlavni& m_mainWindow;
    std::unique_ptr<TMPEGPlayer> m_player;
};

} // namespace tarabus
