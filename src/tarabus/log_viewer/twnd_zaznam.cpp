/*
 * Shows the conversation log in a window of its own while the session's log file is closed. open()
 * brings a visible viewer to the front or else closes the log, reports the opening to the window
 * bookkeeping and creates the dialog, whose LogView reads the file by path. Closing goes through
 * closeEvent() to FormClose(), which undoes both steps, so every way out has to pass there.
 */
#include "tarabus/log_viewer/twnd_zaznam.h"

#include "core/conversation_log.h"
#include "tarabus/errors/error_guard.h"
#include "tarabus/errors/file_error_message.h"
#include "tarabus/log_viewer/log_view.h"
#include "tarabus/look/program_font.h"
#include "tarabus/main_window/main_window_services.h"
#include "tarabus/windows/dialog_layout.h"

#include <QCloseEvent>
#include <QFile>
#include <QPushButton>

namespace tarabus {
namespace {

TwndZaznam* openViewer(QWidget& mainWindow) {
    for (auto* viewer : mainWindow.findChildren<TwndZaznam*>()) {
        // A closed viewer stays a child of the main window until Qt carries out its deferred
        // deletion; being hidden, it is passed over here.
        if (viewer->isVisible()) {
            return viewer;
        }
    }
    return nullptr;
}

} // namespace

void TwndZaznam::open(const SecondaryWindowContext& context, const Target& target) {
    // Both early returns come before the log is closed and opening() is called, so they leave
    // nothing to undo.
    if (TwndZaznam* viewer = openViewer(context.mainWindow)) {
        viewer->raise();
        viewer->activateWindow();
        return;
    }
    if (!QFile::exists(target.logPath)) {
        context.services.messageBoxes.showMessage(
            &context.mainWindow,
            QStringLiteral("Záznam rozhovorů nejde otevřít. Pravděpodobně neexistuje !!"),
            QStringLiteral("Chyba"), platform::MessageIcon::Error);
        return;
    }
    if (target.log.isOpen()) {
        target.log.close();
    }
    // Paired with closed() in FormClose().
    context.windows.opening();
    auto* viewer = new TwndZaznam(context, target);
    viewer->show();
}

void TwndZaznam::closeOpenViewers(QWidget& mainWindow) {
    if (TwndZaznam* viewer = openViewer(mainWindow)) {
        // close() runs closeEvent() at once, so FormClose() has been through its steps when this
        // returns.
        viewer->close();
    }
}

TwndZaznam::TwndZaznam(const SecondaryWindowContext& context, const Target& target)
    : QDialog(&context.mainWindow), m_context(context), m_target(target) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("wndZaznam"));
    setWindowTitle(QStringLiteral("Zobrazení záznamu rozhovorů"));
    setWindowFlags(Qt::Window);
    setFont(programFont());
    resize(538, 369);
    move(192, 107);
    m_richEdit1 = new LogView(this);
    m_richEdit1->setObjectName(QStringLiteral("RichEdit1"));
    m_richEdit1->setGeometry(16, 16, 497, 265);
    m_richEdit1->setAccessibleName(QStringLiteral("Záznam rozhovorů"));
    m_richEdit1->setAccessibleDescription(
        QStringLiteral("Všechny Vaše rozhovory řádek po řádku, jen ke čtení."));
    m_richEdit1->showFile(target.logPath);
    connect(m_richEdit1, &LogView::copyRefused, this, &TwndZaznam::copyRefused);
    auto* button1 =
        dialog_layout::addButton(*this, "Button1", QStringLiteral("OK"), 232, 304, 75, 25);
    button1->setDefault(true);
    connect(button1, &QPushButton::clicked, this, &QDialog::close);
}

void TwndZaznam::copyRefused() {
    m_context.guard.run([this] {
        // The limit is told in whole megabytes: a shift by 20 divides by 1048576, so 16777216
        // bytes would read as 16.
        m_context.services.messageBoxes.showMessage(
            this,
            QStringLiteral("Tolik textu najednou zkopírovat nejde: vyberte prosím nejvýš %1 MB "
                           "záznamu a zkopírujte ho po částech.")
                .arg(LogCopy::maxBytes >> 20),
            QStringLiteral("Zpráva"), platform::MessageIcon::Warning);
    });
}

void TwndZaznam::closeEvent(QCloseEvent* event) {
    // Run in the guard, so that an error while reopening the log does not escape into Qt's event
    // handling.
    m_context.guard.run([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TwndZaznam::keyPressEvent(QKeyEvent* event) {
    // QDialog answers Escape with reject(), which hides the window without a closeEvent(); the log
    // would then stay closed.
    if (!dialog_layout::swallowEscape(*event)) {
        QDialog::keyPressEvent(event);
    }
}

void TwndZaznam::FormClose() {
    m_context.windows.closed();
    // The main window is given for the message, since this viewer is on its way out.
    showFileError(m_context.services.messageBoxes, &m_context.mainWindow,
                  m_target.log.open(m_target.logPath.toStdString()), "zapisy.txt");
}

} // namespace tarabus
