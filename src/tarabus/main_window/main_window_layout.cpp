/*
 * Builds the fixed look of the main window: a client area of constant size, the labels, buttons
 * and conversation box on it, and the menu bar. The controls and menus are handed back as plain
 * pointers, and the caller connects their handlers. Controls are placed by pixel coordinates, with
 * no layout manager, and belong to their Qt parents, so nothing here is deleted by hand. The
 * client area has to exist before its controls; the menus need only the bar.
 */
#include "tarabus/main_window/main_window_layout.h"

#include "tarabus/conversation/memo_box.h"
#include "tarabus/look/focus_ring_button.h"
#include "tarabus/look/program_font.h"
#include "tarabus/look/qt_colors.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace tarabus {
namespace {

// Red is the lowest byte and blue the highest of the three: kRed is 0x0000FF, and kMemoBackground
// has red A8, green C8 and blue F0, a light blue.
constexpr Color kWindowColor = 0x00A87038;
constexpr Color kSilver = 0x00C0C0C0;
constexpr Color kYellow = 0x0000E8E8;
constexpr Color kRed = 0x000000FF;
constexpr Color kMemoBackground = 0x00F0C8A8;

void setTextColor(QWidget& widget, Color color) {
    // The palette is changed in a copy and set back, so its other roles stay as they were;
    // toQColor() needs it to look up system colours.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, toQColor(color, palette));
    widget.setPalette(palette);
}

QLabel* addLabel(QWidget& client, const char* name, int left, int top, const QString& text,
                 Color color) {
    auto* label = new QLabel(text, &client);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    // With no layout to size it, the label takes the size of its text at this moment.
    label->adjustSize();
    setTextColor(*label, color);
    return label;
}

// The player's buttons are reached with Tab, and then show a ring, but a click
// leaves the focus in the conversation box, so that typing goes on there.
QPushButton* addButton(QWidget& client, const char* name, const QRect& place,
                       const QString& accessibleName, const QString& toolTip) {
    auto* button = new FocusRingButton(&client);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(accessibleName);
    button->setToolTip(toolTip);
    return button;
}

MemoBox* addMemoBox(QWidget& client) {
    auto* memo = new MemoBox(&client);
    memo->setObjectName(QStringLiteral("memoBox"));
    memo->setGeometry(32, 24, 473, 273);
    memo->setFont(programFont());
    // The hint is kept but never shown, as the box has always done; a screen
    // reader tells it with the box's keys.
    memo->setStatusTip(QStringLiteral("Sem pište věty počítači"));
    memo->setAccessibleName(QStringLiteral("Rozhovor"));
    memo->setAccessibleDescription(QStringLiteral(
        "Sem pište věty počítači. Enter větu odešle a počítač odpoví na dalším řádku, "
        "Backspace smaže poslední napsaný znak, Escape ukončí program. "
        "Tab nebo Ctrl+Tab přejde k hudebnímu přehrávači."));
    // A text box paints its background with Base and its letters with Text, not with the Window
    // and WindowText roles used for the client area and the labels.
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, toQColor(kMemoBackground, palette));
    palette.setColor(QPalette::Text, Qt::black);
    memo->setPalette(palette);
    return memo;
}

QAction* addItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QMenu* addMenu(QMenuBar& bar, const char* name, const QString& caption) {
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

QWidget* addClientArea(QMainWindow& window) {
    auto* client = new QWidget(&window);
    client->setFixedSize(kClientWidth, kClientHeight);
    // A plain child widget does not paint a background by itself; without this the Window colour
    // set below would not show.
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, toQColor(kWindowColor, palette));
    client->setPalette(palette);
    // Without tracking, moves arrive only while a mouse button is held. Children do not inherit
    // it, so the conversation box reports its moves by a signal of its own.
    client->setMouseTracking(true);
    window.setCentralWidget(client);
    return client;
}

MainWindowControls layOutMainWindow(QWidget& client) {
    MainWindowControls controls{};
    controls.lblPredDatumem =
        addLabel(client, "lblPredDatumem", 32, 8, QStringLiteral("Dnes je: "), kSilver);
    controls.lblDatum = addLabel(client, "lblDatum", 80, 8, QString(), kYellow);
    controls.lblPredSvatkem =
        addLabel(client, "lblPredSvatkem", 224, 8, QStringLiteral("Svátek:"), kSilver);
    controls.lblSvatek = addLabel(client, "lblSvatek", 264, 8, QString(), kYellow);
    controls.lblHodiny = addLabel(client, "lblHodiny", 448, 8, QString(), kYellow);
    QFont bold = controls.lblHodiny->font();
    bold.setBold(true);
    controls.lblHodiny->setFont(bold);
    controls.memoBox = addMemoBox(client);
    controls.lblPrehravac =
        addLabel(client, "lblPrehravac", 64, 304, QStringLiteral("Hudební přehrávač"), kYellow);
    // Each button has a tooltip of its own; the hint of Otevřít stays a status
    // tip, never shown, as it always has been.
    controls.btnPlay =
        addButton(client, "btnPlay", QRect(53, 320, 25, 22), QStringLiteral("Přehrát hudbu"),
                  QStringLiteral("Přehraje hudební soubor vybraný tlačítkem Otevřít"));
    // The rectangles are left, top, width and height: btnPlay ends at 53 + 25 = 78, so three
    // pixels stay free before btnStop at 81.
    controls.btnStop =
        addButton(client, "btnStop", QRect(81, 320, 23, 22), QStringLiteral("Zastavit hudbu"),
                  QStringLiteral("Zastaví přehrávanou hudbu"));
    controls.btnOtevrit =
        addButton(client, "btnOtevrit", QRect(112, 320, 57, 22), QStringLiteral("Otevřít"),
                  QStringLiteral("Vybere hudební soubor MP3 k přehrání (Alt+E)"));
    // Alt+E opens the dialog from anywhere in the window.
    controls.btnOtevrit->setText(QStringLiteral("Ot&evřít"));
    const QString openHint =
        QStringLiteral("Po kliknutí můžete otevřít libovolný hudební soubor k přehrání.");
    controls.btnOtevrit->setStatusTip(openHint);
    controls.btnOtevrit->setAccessibleDescription(openHint);
    controls.lblCesta = addLabel(client, "lblCesta", 192, 328, QString(), kYellow);
    // An explicit hide() outlasts the show() of the window, so the label needs a show() of its own
    // to appear.
    controls.lblCesta->hide();
    controls.lblStav = addLabel(client, "lblStav", 193, 305, QString(), kRed);
    return controls;
}

MainWindowMenus buildMainMenu(QMenuBar& bar) {
    MainWindowMenus menus{};
    QMenu* rozhovor = addMenu(bar, "Rozhovor", QStringLiteral("&Rozhovor"));
    menus.Zaznam = addItem(*rozhovor, "Zaznam", QStringLiteral("&Záznam rozhovorů..."));
    menus.Prihlaseni =
        addItem(*rozhovor, "Prihlaseni", QStringLiteral("&Přihlásit se jako jiný uživatel"));
    menus.Konec = addItem(*rozhovor, "Konec", QStringLiteral("&Konec"));
    // Edit1 has the bar as its parent but is not added to it, so it is owned and yet not shown
    // there; ShortcutTable fills it later.
    menus.Edit1 = new QMenu(QStringLiteral("Edit"), &bar);
    // The order of the addMenu() calls is the order on the bar. Pluginy stays empty here, until
    // PluginMenu::addItems().
    menus.Pluginy = addMenu(bar, "Pluginy", QStringLiteral("&Pluginy"));
    QMenu* nastaveni = addMenu(bar, "Nastaveni", QStringLiteral("&Nastavení"));
    menus.Prehled = addItem(*nastaveni, "Prehled", QStringLiteral("&Přehled nastavení..."));
    menus.Prehled->setShortcut(QKeySequence(Qt::Key_F4));
    QMenu* napoveda = addMenu(bar, "Napoveda", QStringLiteral("Náp&ověda"));
    menus.Obsah = addItem(*napoveda, "Obsah", QStringLiteral("&Obsah..."));
    menus.Obsah->setShortcut(QKeySequence(Qt::Key_F1));
    menus.Oprogramu = addItem(*napoveda, "Oprogramu", QStringLiteral("O &programu..."));
    // The default context would limit F4 and F1 to the window that holds the menu; this one lets
    // them work from other windows of the program too.
    for (QAction* action : {menus.Prehled, menus.Obsah}) {
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    return menus;
}

} // namespace tarabus
