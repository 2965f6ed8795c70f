#include "tarabus/player_controls.h"

#include "tarabus/main_window_layout.h"
#include "tarabus/mpeg_error.h"
#include "tarabus/mpeg_player.h"
#include "tarabus/player_icons.h"
#include "tarabus/qt_text.h"
#include "tarabus/twnd_hlavni.h"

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

PlayerControls::PlayerControls(TwndHlavni& mainWindow)
    : QObject(&mainWindow), m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("playerControls"));
    const MainWindowControls& controls = m_mainWindow.controls();
    controls.btnPlay->setIcon(player_icons::play());
    controls.btnStop->setIcon(player_icons::stop());
    connectButton(controls.btnPlay, &PlayerControls::btnPlayClick);
    connectButton(controls.btnStop, &PlayerControls::btnStopClick);
    connectButton(controls.btnOtevrit, &PlayerControls::btnOtevritClick);
}

PlayerControls::~PlayerControls() = default;

void PlayerControls::connectButton(QPushButton* button, void (PlayerControls::*handler)()) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { m_mainWindow.guard([this, handler] { (this->*handler)(); }); });
}

// The dialog opens at the file chosen last, or else at the file played at
// login. Choosing starts and stops nothing.
void PlayerControls::btnOtevritClick() {
    QLabel& lblCesta = *m_mainWindow.controls().lblCesta;
    QString initialFile = toQString(m_mainWindow.userSettings().PrehratSoubor);
    if (!lblCesta.text().isEmpty()) {
        initialFile = lblCesta.text();
    }
    const std::optional<QString> chosen = m_mainWindow.services().fileDialogs.chooseFileToOpen(
        &m_mainWindow, QStringLiteral("Soubory MP3|*.mp3"), initialFile);
    if (!chosen) {
        return;
    }
    if (isExistingFile(*chosen)) {
        lblCesta.setText(QFileInfo(*chosen).absoluteFilePath());
    } else {
        showError(QStringLiteral("Vámi vybraný soubor neexistuje !!"));
    }
}

// Pressing play while music plays starts the chosen file again, with a new
// player.
void PlayerControls::btnPlayClick() {
    const QString path = m_mainWindow.controls().lblCesta->text();
    if (path.isEmpty()) {
        return;
    }
    btnStopClick();
    play(path);
}

// A refusal of the library leaves the music on and the player in place, so
// that the next stop tries the same steps again.
void PlayerControls::btnStopClick() {
    ConversationState& state = m_mainWindow.state();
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
    const UserSettings& settings = m_mainWindow.userSettings();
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
        QFile::encodeName(m_mainWindow.programFolder()).toStdString());
    m_player->InitLibrary();
    m_player->setStreamName(QFile::encodeName(path).toStdString());
    try {
        m_player->OpenStream();
        m_player->PlayStream();
    } catch (const TMPEGError&) {
        closeFailedStart();
        throw;
    }
    m_mainWindow.state().MusicPlaying = true;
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
    m_mainWindow.messageBoxes().showMessage(&m_mainWindow, text, QStringLiteral("Chyba"),
                                            platform::MessageIcon::Error);
}

} // namespace tarabus
