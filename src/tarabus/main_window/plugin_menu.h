#pragma once

class QAction;
class QMenu;
class QWidget;

namespace tarabus {

struct MainWindowServices;

// The main window's "&Pluginy" menu, the four programs of the plugin folder it
// starts, and the manual of the help menu. A program or a manual that cannot
// be started is reported to the user.
class PluginMenu {
public:
    enum class Plugin { Tobuna, SvetCas, Selvano, Felgrin };

    struct Items {
        QAction* Tobuna;
        QAction* Svet_cas;
        QAction* Selvano;
        QAction* Felgrin;
    };

    PluginMenu(QWidget& mainWindow, const MainWindowServices& services);

    // Adds the four items, each with its picture, in the order of the menu.
    Items addItems(QMenu& pluginy) const;

    // Felgrin gets the program folder, with its trailing '/', as its one
    // argument; the others get none.
    void start(Plugin plugin) const;
    // Opens manual/index.htm of the program folder with the desktop's default
    // program for web pages, or says why it cannot.
    void openManual() const;

private:
    QWidget& m_mainWindow;
    const MainWindowServices& m_services;
};

} // namespace tarabus
