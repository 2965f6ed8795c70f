// Tarabus: one copy per user; a second start brings the running copy to the
// front and ends with exit code 0. --help and --version are answered before
// any window, so they work without a desktop too.
#include "platform/dbus_screen_saver.h"
#include "platform/lazy_sounds.h"
#include "platform/qt_color_dialogs.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_shell.h"
#include "platform/single_instance.h"
#include "platform/system_clock.h"
#include "qt_czech/qt_czech_translation.h"
#include "tarabus/command_line.h"
#include "tarabus/errors/tarabus_application.h"
#include "tarabus/login/twnd_prihlaseni.h"
#include "tarabus/look/program_font.h"
#include "tarabus/look/program_style.h"
#include "tarabus/main_window/twnd_hlavni.h"

#include <QDir>
#include <iostream>

namespace {

// File names are appended straight to the result, hence the '/' at the end: /opt/tarabus becomes
// /opt/tarabus/. Symbolic links are resolved, and applicationDirPath() needs the application
// object to exist first.
QString programFolder() {
    return QDir(QCoreApplication::applicationDirPath()).canonicalPath() + QLatin1Char('/');
}

} // namespace

int main(int argc, char** argv) {
    // Runs before the application object, whose constructor needs a desktop; an empty result means
    // that the start goes on.
    if (const auto exitCode =
            tarabus::answerCommandLine({argv, argv + argc}, std::cout, std::cerr)) {
        return *exitCode;
    }
    tarabus::TarabusApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Tarabus"));
    application.setDesktopFileName(QStringLiteral("tarabus"));
    // setStyle() takes ownership of the new style and replaces the current one, so the current
    // style is handed over by name and not by pointer.
    QApplication::setStyle(new tarabus::ProgramStyle(QApplication::style()->name()));
    qt_czech::installTranslation(application);
    tarabus::useProgramFont();

    tarabus::platform::SingleInstance singleInstance(QStringLiteral("Tarabus"));
    if (!singleInstance.tryToBecomeTheRunningCopy()) {
        singleInstance.askRunningCopyToRestore();
        return 0;
    }

    // The window is given references to these services, so they are declared before it: locals are
    // destroyed in reverse order and the window goes first.
    tarabus::platform::QtMessageBoxes messageBoxes;
    tarabus::platform::QtFileDialogs fileDialogs;
    tarabus::platform::QtColorDialogs colorDialogs;
    tarabus::platform::LazySounds sounds(programFolder().toStdString() +
                                         tarabus::platform::LazySounds::moduleFileName);
    tarabus::platform::SystemClock clock;
    tarabus::platform::DBusScreenSaver screenSaver;
    tarabus::platform::QtShell shell;
    tarabus::TwndHlavni window(tarabus::MainWindowServices{
        messageBoxes, fileDialogs, colorDialogs, sounds, clock, screenSaver, shell, programFolder(),
        &tarabus::TwndPrihlaseni::open, [] {
            // quit() has no effect before exec() is running; as a queued call it waits for the
            // event loop.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }});
    QObject::connect(&singleInstance, &tarabus::platform::SingleInstance::restoreRequested, &window,
                     &tarabus::TwndHlavni::restoreFromTaskBar);
    // The window's constructor has already asked for the end when mpegdll.dll is missing; the
    // program then leaves without an event loop.
    if (window.isEnding()) {
        return 0;
    }
    window.show();
    return application.exec();
}
