#include "tarabus/log_viewer/twnd_zaznam.h"

#include "tarabus/log_viewer/log_view.h"
#include "tarabus/main_window/twnd_hlavni.h"
#include "tarabus/text/qt_text.h"
#include "tarabus/windows/dialog_layout.h"

#include <QCloseEvent>
#include <QFile>
#include <QPushButton>

namespace tarabus {
namespace {

TwndZaznam* openViewer(TwndHlavni& mainWindow) {
    for (auto* viewer : mainWindow.findChildren<TwndZaznam*>()) {
        if (viewer->isVisible()) {
            return viewer;
        }
    }
    return nullptr;
}

QString readLog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    const QByteArray bytes = file.readAll();
    return toQString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

void TwndZaznam::ZaznamClick(TwndHlavni& mainWindow) {
    if (TwndZaznam* viewer = openViewer(mainWindow)) {
        viewer->raise();
        viewer->activateWindow();
        return;
    }
    const QString path = mainWindow.conversationLogPath();
    if (!QFile::exists(path)) {
        mainWindow.messageBoxes().showMessage(
            &mainWindow,
            QStringLiteral("Záznam rozhovorů nejde otevřít. Pravděpodobně neexistuje !!"),
            QStringLiteral("Chyba"), platform::MessageIcon::Error);
        return;
    }
    if (mainWindow.conversationLog().isOpen()) {
        mainWindow.conversationLog().close();
    }
    mainWindow.OdstranZkratky();
    mainWindow.state().WakeUpSuspended = true;
    auto* viewer = new TwndZaznam(mainWindow, readLog(path));
    viewer->show();
}

void TwndZaznam::closeOpenViewers(TwndHlavni& mainWindow) {
    if (TwndZaznam* viewer = openViewer(mainWindow)) {
        viewer->close();
    }
}

TwndZaznam::TwndZaznam(TwndHlavni& mainWindow, const QString& logText)
    : QDialog(&mainWindow), m_mainWindow(mainWindow) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("wndZaznam"));
    setWindowTitle(QStringLiteral("Zobrazení záznamu rozhovorů"));
    setWindowFlags(Qt::Window);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(538, 369);
    move(192, 107);
    m_richEdit1 = new LogView(this);
    m_richEdit1->setObjectName(QStringLiteral("RichEdit1"));
    m_richEdit1->setGeometry(16, 16, 497, 265);
    m_richEdit1->setText(logText);
    auto* button1 =
        dialog_layout::addButton(*this, "Button1", QStringLiteral("OK"), 232, 304, 75, 25);
    button1->setDefault(true);
    connect(button1, &QPushButton::clicked, this, &QDialog::close);
}

void TwndZaznam::closeEvent(QCloseEvent* event) {
    m_mainWindow.guard([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TwndZaznam::keyPressEvent(QKeyEvent* event) {
    if (!dialog_layout::swallowEscape(*event)) {
        QDialog::keyPressEvent(event);
    }
}

void TwndZaznam::FormClose() {
    m_mainWindow.PridejZkratky();
    m_mainWindow.state().WakeUpSuspended = false;
    m_mainWindow.reopenConversationLog();
}

} // namespace tarabus
