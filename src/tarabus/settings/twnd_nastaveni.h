#pragma once

#include "tarabus/settings/settings_dialog_layout.h"
#include "tarabus/windows/secondary_windows.h"

#include <QDialog>
#include <functional>

namespace tarabus {

class ColorSwatch;
struct UserSettings;

// The settings dialog. It works on the main window's settings in memory:
// "Uložit" takes every field, applies the look to the main window, switches
// the screen saver and closes; "Storno", Escape and the close button take
// nothing. The settings file is written only when the session ends. While a
// dialog is open the main window's editing shortcuts are off and the idle
// wake-up does not count; closing it in any way brings both back.
class TwndNastaveni : public QDialog {
    Q_OBJECT
public:
    // What the dialog works on: the main window's settings in memory, and
    // how the main window takes on a changed look.
    struct Target {
        UserSettings& settings;
        std::function<void()> applyLook;
    };

    TwndNastaveni(const SecondaryWindowContext& context, Target target);

    // Each call opens a new dialog, owned by the main window and not modal,
    // filled from the settings.
    static TwndNastaveni* open(const SecondaryWindowContext& context, Target target);

private:
    void connectHandlers();
    void FormCreate();
    void showValues(const UserSettings& settings);
    void takeValues();
    void chooseColor(ColorSwatch& swatch);
    void btnZmenaBarvyClick();
    void btnZmenaBarvyAplikaceClick();
    void btnZmenaBarvyBoxuClick();
    void btnZmenitSouborClick();
    void btnUlozClick();
    void btnStandardClick();
    void btnStornoClick();
    void FormClose();

    SecondaryWindowContext m_context;
    Target m_target;
    SettingsDialogControls m_controls{};
};

} // namespace tarabus
