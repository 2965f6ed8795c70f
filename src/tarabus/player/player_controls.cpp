#include "tarabus/player/player_controls.h"

#include "core/user_settings.h"
#include "tarabus/errors/error_guard.h"
#include "tarabus/player/mpeg_error.h"
#include "tarabus/player/mpeg_player.h"
#include "tarabus/player/player_icons.h"
#include "tarabus/text/qt_text.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace tarabus {
namespace {

bool isExistingFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

PlayerControls::PlayerControls(const Parts& parts) : QObject(&parts.mainWindow), m_parts(parts) {
    setObjectName(QStringLiteral("playerControls"));
    m_parts.btnPlay.setIcon(player_icons::play());
    m_parts.btnStop.setIcon(player_icons::stop());
    connectButton(m_parts.btnPlay, &PlayerControls::btnPlayClick);
    connectButton(m_parts.btnStop, &PlayerControls::btnStopClick);
    connectButton(m_parts.btnOtevrit, &PlayerControls::btnOtevritClick);
}

PlayerControls::~PlayerControls() = default;

void PlayerControls::connectButton(QPushButton& button, void (PlayerControls::*handler)()) {
    connectGuarded(&button, &QPushButton::clicked, this, m_parts.guard,
                   [this, handler] { (this->*handler)(); });
}

// The dialog opens at the file chosen last, or else at the file played at
// login. Choosing starts and stops nothing.
void PlayerControls::btnOtevritClick() {
    QLabel& lblCesta = m_parts.lblCesta;
    QString initialFile = toQString(m_parts.settings.PrehratSoubor);
    if (!lblCesta.text().isEmpty()) {
        initialFile = lblCesta.text();
    }
    const std::optional<QString> chosen = m_parts.services.fileDialogs.chooseFileToOpen(
        &m_parts.mainWindow, QStringLiteral("Soubory MP3|*.mp3"), initialFile);
    if (!chosen) {
        return;
    }
    if (isExistingFile(*chosen)) {
        lblCesta.setText(QFileInfo(*chosen).absoluteFilePath());
        // The path is never shown; a screen reader tells it with the play button.
        m_parts.btnPlay.setAccessibleDescription(QStringLiteral("Přehraje soubor ") +
                                                 lblCesta.text());
    } else {
        showError(QStringLiteral("Vámi vybraný soubor neexistuje !!"));
    }
}

// Pressing play while music plays starts the chosen file again, with a new
// player.
void PlayerControls::btnPlayClick() {
    const QString path = m_parts.lblCesta.text();
    if (path.isEmpty()) {
        return;
    }
    btnStopClick();
    play(path);
}

// A refusal of the library leaves the music on and the player in place, so
// that the next stop tries the same steps again.
void PlayerControls::btnStopClick() {
    ConversationState& state = m_parts.state;
    if (!state.MusicPlaying) {
        return;
    }
    m_player->StopStream();
    m_player->CloseStream();
    m_player->DeinitLibrary();
    m_player.reset();
    state.MusicPlaying = false;
}

void PlayerControls::startAtLogin() {
    const UserSettings& settings = m_parts.settings;
    if (!settings.PrehratPoSpusteni) {
        return;
    }
    const QString path = toQString(settings.PrehratSoubor);
    if (isExistingFile(path)) {
        play(path);
    } else {
        showError(QStringLiteral("Soubor k přehrávání hudby neexistuje !!"));
    }
}

void PlayerControls::stopMusic() {
    btnStopClick();
}

// A start that fails part-way leaves the music off and the new player in
// place until the next start replaces it. Once the library is initialised, a
// failure closes what the start opened in it, so that the next start (after
// the user has, say, switched the sound on) finds it as at first.
void PlayerControls::play(const QString& path) {
    m_player = std::make_unique<TMPEGPlayer>(
        QFile::encodeName(m_parts.services.programFolder).toStdString());
    m_player->InitLibrary();
    m_player->setStreamName(QFile::encodeName(path).toStdString());
    try {
        m_player->OpenStream();
        m_player->PlayStream();
    } catch (const TMPEGError&) {
        closeFailedStart();
        throw;
    }
    m_parts.state.MusicPlaying = true;
}

// Only the failure of the start is reported, not a refusal to close what it
// may not have opened.
void PlayerControls::closeFailedStart() {
    try {
        m_player->CloseStream();
    } catch (const TMPEGError&) {
    }
    try {
        m_player->DeinitLibrary();
    } catch (const TMPEGError&) {
    }
}

void PlayerControls::showError(const QString& text) {
    m_parts.services.messageBoxes.showMessage(&m_parts.mainWindow, text, QStringLiteral("Chyba"),
                                              platform::MessageIcon::Error);
}

} // namespace tarabus
