#pragma once

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace tarabus {

class MemoBox;

// The controls of the main window's client area, placed where the program has
// always had them, with their fixed captions, colours and hints.
struct MainWindowControls {
    QLabel* lblPredDatumem;
    QLabel* lblDatum;
    QLabel* lblPredSvatkem;
    QLabel* lblSvatek;
    QLabel* lblHodiny;
    MemoBox* memoBox;
    QLabel* lblPrehravac;
    QPushButton* btnPlay;
    QPushButton* btnStop;
    QPushButton* btnOtevrit;
    QLabel* lblCesta;
    QLabel* lblStav;
};

struct MainWindowMenus {
    QAction* Zaznam;
    QAction* Prihlaseni;
    QAction* Konec;
    QMenu* Edit1;
    QMenu* Pluginy;
    QAction* Prehled;
    QAction* Obsah;
    QAction* Oprogramu;
};

inline constexpr int kClientWidth = 536;
inline constexpr int kClientHeight = 351;

// The client area below the menu bar: fixed size, the window's colour, and
// mouse tracking so that any movement over it counts as activity.
QWidget* addClientArea(QMainWindow& window);
MainWindowControls layOutMainWindow(QWidget& client);
MainWindowMenus buildMainMenu(QMenuBar& menuBar);

} // namespace tarabus
