#include "tarabus/main_window/plugin_menu.h"

#include "tarabus/about/twnd_oprogramu.h"
#include "tarabus/look/program_pictures.h"
#include "tarabus/main_window/execute_file.h"
#include "tarabus/main_window/twnd_hlavni.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

namespace tarabus {
namespace {

// A program of the plugin folder, as its menu item names it.
struct Plugin {
    const char* objectName;
    const char* caption;
    const char* fileName;
};

constexpr Plugin kTobuna{"Tobuna", "&Adresář", "tobuna.exe"};
constexpr Plugin kSvetCas{"Svet_cas", "&Světové časy", "morvana.exe"};
constexpr Plugin kSelvano{"Selvano", "&Výpočet doby stahování", "selvano.exe"};
constexpr Plugin kFelgrin{"Felgrin", "&Pošli chyby", "felgrin.exe"};

struct PluginItem {
    const Plugin& plugin;
    QIcon (*picture)();
    void (*handler)(TwndHlavni&);
};

void startPlugin(TwndHlavni& window, const Plugin& plugin, const QStringList& arguments) {
    const QString relativePath = QStringLiteral("pluginy/") + QString::fromUtf8(plugin.fileName);
    if (ExecuteFile(window.services().shell, window.programFolder() + relativePath, arguments)) {
        return;
    }
    const QString name = QString::fromUtf8(plugin.caption).remove(QLatin1Char('&'));
    window.messageBoxes().showMessage(
        &window,
        QStringLiteral("Plugin „%1“ nejde spustit ! Buď chybí soubor %2 nebo ho nelze spustit.")
            .arg(name, relativePath),
        QStringLiteral("Nejde spustit plugin"), platform::MessageIcon::Error);
}

void connectGuarded(QAction& action, TwndHlavni& window, void (*handler)(TwndHlavni&)) {
    QObject::connect(&action, &QAction::triggered, &window,
                     [&window, handler] { window.guard([&window, handler] { handler(window); }); });
}

} // namespace

void installPluginsAndHelp(TwndHlavni& window) {
    const PluginItem items[] = {
        {kTobuna, program_pictures::addressBook, TobunaClick},
        {kSvetCas, program_pictures::worldClock, Svet_casClick},
        {kSelvano, program_pictures::downloadTime, SelvanoClick},
        {kFelgrin, program_pictures::errorReport, FelgrinClick},
    };
    QMenu& menu = *window.menus().Pluginy;
    for (const PluginItem& item : items) {
        QAction* action = menu.addAction(item.picture(), QString::fromUtf8(item.plugin.caption));
        action->setObjectName(QString::fromLatin1(item.plugin.objectName));
        connectGuarded(*action, window, item.handler);
    }
    window.menus().Obsah->setIcon(program_pictures::manual());
    connectGuarded(*window.menus().Obsah, window, ObsahClick);
    window.menus().Oprogramu->setIcon(program_pictures::about());
    connectGuarded(*window.menus().Oprogramu, window, OprogramuClick);
}

void TobunaClick(TwndHlavni& window) {
    startPlugin(window, kTobuna, {});
}

void Svet_casClick(TwndHlavni& window) {
    startPlugin(window, kSvetCas, {});
}

void SelvanoClick(TwndHlavni& window) {
    startPlugin(window, kSelvano, {});
}

void FelgrinClick(TwndHlavni& window) {
    startPlugin(window, kFelgrin, {window.programFolder()});
}

// The desktop's opener may start a browser that then finds no page, so a
// manual that is not there is reported here rather than left to it.
void ObsahClick(TwndHlavni& window) {
    const QString index = window.programFolder() + QStringLiteral("manual/index.htm");
    const QString url = QUrl::fromLocalFile(index).toString(QUrl::FullyEncoded);
    if (QFileInfo(index).isFile() && window.services().shell.openUrl(url)) {
        return;
    }
    window.messageBoxes().showMessage(
        &window,
        QStringLiteral("Nápověda k programu Tarabus nejde spustit ! Buď chybí složka manual nebo "
                       "nemáte naistalován prohlížeč internetových stránek."),
        QStringLiteral("Nejde otevřít manuál"), platform::MessageIcon::Error);
}

void OprogramuClick(TwndHlavni& window) {
    window.OdstranZkratky();
    window.state().WakeUpSuspended = true;
    auto* box = new TwndOProgramu(window);
    box->show();
}

} // namespace tarabus
