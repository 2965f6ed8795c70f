/*
 * Adds the plugin programs to their menu, starts the chosen one and opens the manual. A plugin's
 * enum value is its index in kPrograms, and both the menu items and the starts find their entry
 * through it, so a caption and its program stay together. Paths are made by appending to
 * programFolder, which must therefore end in '/'. A failed start ends in a message box over the
 * main window.
 */
#include "tarabus/main_window/plugin_menu.h"

#include "tarabus/look/program_pictures.h"
#include "tarabus/main_window/execute_file.h"
#include "tarabus/main_window/main_window_services.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

namespace tarabus {
namespace {

// A program of the plugin folder, as its menu item names it.
struct PluginProgram {
    const char* objectName;
    // UTF-8 text. The '&' marks the access key in the menu.
    const char* caption;
    const char* fileName;
    // A function, because the table is a compile-time constant; the icon is made when addItem
    // calls it.
    QIcon (*picture)();
};

// In the order of PluginMenu::Plugin.
constexpr PluginProgram kPrograms[] = {
    {"Tobuna", "&Adresář", "tobuna.exe", program_pictures::addressBook},
    {"Svet_cas", "&Světové časy", "morvana.exe", program_pictures::worldClock},
    {"Selvano", "&Výpočet doby stahování", "selvano.exe", program_pictures::downloadTime},
    {"Felgrin", "&Pošli chyby", "felgrin.exe", program_pictures::errorReport},
};

// The index is not checked, so a new enum value needs its entry at the same position:
// Plugin::Selvano is 2 and gets the third entry, selvano.exe.
const PluginProgram& programOf(PluginMenu::Plugin plugin) {
    return kPrograms[static_cast<int>(plugin)];
}

QAction* addItem(QMenu& menu, PluginMenu::Plugin plugin) {
    const PluginProgram& program = programOf(plugin);
    QAction* action = menu.addAction(program.picture(), QString::fromUtf8(program.caption));
    action->setObjectName(QString::fromLatin1(program.objectName));
    return action;
}

} // namespace

PluginMenu::PluginMenu(QWidget& mainWindow, const MainWindowServices& services)
    : m_mainWindow(mainWindow), m_services(services) {}

PluginMenu::Items PluginMenu::addItems(QMenu& pluginy) const {
    Items items{};
    items.Tobuna = addItem(pluginy, Plugin::Tobuna);
    items.Svet_cas = addItem(pluginy, Plugin::SvetCas);
    items.Selvano = addItem(pluginy, Plugin::Selvano);
    items.Felgrin = addItem(pluginy, Plugin::Felgrin);
    return items;
}

void PluginMenu::start(Plugin plugin) const {
    const PluginProgram& program = programOf(plugin);
    // Kept apart from the program folder because the error message shows this short form, such as
    // pluginy/tobuna.exe.
    const QString relativePath = QStringLiteral("pluginy/") + QString::fromUtf8(program.fileName);
    const QStringList arguments =
        plugin == Plugin::Felgrin ? QStringList{m_services.programFolder} : QStringList{};
    if (ExecuteFile(m_services.shell, m_services.programFolder + relativePath, arguments)) {
        return;
    }
    // The access key mark does not belong in a message: "&Adresář" becomes "Adresář".
    const QString name = QString::fromUtf8(program.caption).remove(QLatin1Char('&'));
    m_services.messageBoxes.showMessage(
        &m_mainWindow,
        QStringLiteral("Plugin „%1“ nejde spustit ! Buď chybí soubor %2 nebo ho nelze spustit.")
            .arg(name, relativePath),
        QStringLiteral("Nejde spustit plugin"), platform::MessageIcon::Error);
}

// The desktop's opener may start a browser that then finds no page, so a
// manual that is not there is reported here rather than left to it.
void PluginMenu::openManual() const {
    const QString index = m_services.programFolder + QStringLiteral("manual/index.htm");
    const QString url = QUrl::fromLocalFile(index).toString(QUrl::FullyEncoded);
    // The file is tested first, so the shell is not asked to open a missing manual; a folder named
    // index.htm counts as missing too.
    if (QFileInfo(index).isFile() && m_services.shell.openUrl(url)) {
        return;
    }
    m_services.messageBoxes.showMessage(
        &m_mainWindow,
        QStringLiteral("Nápověda k programu Tarabus nejde spustit ! Buď chybí složka manual nebo "
                       "nemáte naistalován prohlížeč internetových stránek."),
        QStringLiteral("Nejde otevřít manuál"), platform::MessageIcon::Error);
}

} // namespace tarabus
