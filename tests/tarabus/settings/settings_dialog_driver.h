/*
 * Drives the settings dialog of a running main window by the object names of its controls, and
 * spells out whole settings values when a comparison fails. A driver builds the window and session
 * first; open() then triggers the menu action and remembers the dialog that appeared. The helpers
 * that click, read or change a control search inside that remembered dialog, so open() has to come
 * before them. settings() reaches the window's own values in memory, which a test can change
 * before opening and read after saving.
 */
#pragma once

#include "core/user_settings.h"
#include "tarabus/settings/twnd_nastaveni.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>

namespace tarabus {

// Readable failures of QCOMPARE on the settings.
inline char* toString(const UserSettings& s) {
    const auto flag = [](bool value) {
        return value ? "1" : "0";
    };
    // Each arg call fills the lowest markers still open: the first takes %1 to %6, the seconds
    // become %7, and so on to %15. Numbers get calls of their own because the form with several
    // arguments takes strings.
    const QString text =
        QStringLiteral("{Pohlavi=%1 Pipnuti=%2 BarvaPisma=%3 Vtip=%4 Info=%5 Probouzeni=%6 "
                       "Sekund=%7 Setric=%8 Velikost=%9 Tucne=%10 Prehrat=%11 Soubor=%12 "
                       "Aplikace=%13 Box=%14 Otazniky=%15}")
            .arg(QString::fromStdString(s.PohlaviUzivatele), flag(s.Pipnuti),
                 QString::fromStdString(s.BarvaPisma), flag(s.PsaniVtipuPriStartu),
                 flag(s.InfoODelceRozhovoru), flag(s.ZapnoutProbouzeni))
            .arg(s.PocetSekundDoProbouzeni)
            .arg(flag(s.DeaktivaceSetrice))
            .arg(s.VelikostPisma)
            .arg(flag(s.TucnePismo), flag(s.PrehratPoSpusteni),
                 QString::fromStdString(s.PrehratSoubor), QString::fromStdString(s.BarvaAplikace),
                 QString::fromStdString(s.BarvaBoxu), flag(s.NepouzivatOtazniky));
    // QCOMPARE releases this text with delete[], so it must be a heap copy such as qstrdup makes.
    return qstrdup(text.toUtf8().constData());
}

} // namespace tarabus

namespace tarabus::testing {

// Settings that differ from the standard values in every field, so that a
// field taken or left shows in the result.
inline UserSettings distinctiveSettings() {
    // Both test classes repeat some of these values as literals, such as 25 seconds or (255, 0, 0)
    // for clRed; a change here must be carried over to them.
    UserSettings s;
    s.PohlaviUzivatele = "zena";
    s.Pipnuti = false;
    s.BarvaPisma = "clRed";
    s.PsaniVtipuPriStartu = false;
    s.InfoODelceRozhovoru = false;
    s.ZapnoutProbouzeni = false;
    s.PocetSekundDoProbouzeni = 25;
    s.DeaktivaceSetrice = true;
    s.VelikostPisma = 14;
    s.TucnePismo = true;
    s.PrehratPoSpusteni = true;
    s.PrehratSoubor = "/hudba/pisen.mp3";
    s.BarvaAplikace = "clYellow";
    s.BarvaBoxu = "clWhite";
    s.NepouzivatOtazniky = true;
    return s;
}

// A main window in a running session holding `settings`, and the dialog
// driven by its controls' object names.
class SettingsDialogDriver {
public:
    explicit SettingsDialogDriver(const UserSettings& settings = distinctiveSettings()) {
        harness.create();
        harness.startSession();
        // Comes last, so that whatever creating the window and starting the session left in the
        // settings is replaced.
        harness.window().userSettings() = settings;
    }

    TwndNastaveni& open() {
        // Earlier dialogs can still be children of the window, so the new one is found as the
        // child missing from this list.
        const auto before = harness.window().findChildren<TwndNastaveni*>();
        harness.window().menus().Prehled->trigger();
        for (TwndNastaveni* dialog : harness.window().findChildren<TwndNastaveni*>()) {
            if (!before.contains(dialog)) {
                m_dialog = dialog;
            }
        }
        if (m_dialog == nullptr) {
            qFatal("the settings dialog did not open");
        }
        return *m_dialog;
    }
    TwndNastaveni& dialog() { return *m_dialog; }

    template <typename Widget> Widget& control(const char* objectName) {
        // The class counts as well as the name: a control of another type is reported as missing.
        auto* widget = m_dialog->findChild<Widget*>(QString::fromLatin1(objectName));
        if (widget == nullptr) {
            qFatal("no control %s", objectName);
        }
        return *widget;
    }
    void click(const char* objectName) {
        QTest::mouseClick(&control<QAbstractButton>(objectName), Qt::LeftButton);
    }
    void setText(const char* objectName, const QString& text) {
        control<QLineEdit>(objectName).setText(text);
    }
    QString text(const char* objectName) { return control<QLineEdit>(objectName).text(); }
    void setChecked(const char* objectName, bool checked) {
        control<QAbstractButton>(objectName).setChecked(checked);
    }
    bool isChecked(const char* objectName) {
        return control<QAbstractButton>(objectName).isChecked();
    }

    UserSettings& settings() { return harness.window().userSettings(); }
    // How many of the main window's hidden editing shortcuts are in place.
    int activeShortcuts() {
        // Counts actions, not key sequences: an action with two shortcuts adds one.
        int active = 0;
        for (const QAction* action : harness.window().menus().Edit1->actions()) {
            active += action->shortcuts().isEmpty() ? 0 : 1;
        }
        return active;
    }

    MainWindowHarness harness;

private:
    // Not owned here: the dialog is a child of the main window. Null until the first open().
    TwndNastaveni* m_dialog = nullptr;
};

} // namespace tarabus::testing
