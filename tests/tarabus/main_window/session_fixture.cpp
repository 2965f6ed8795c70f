#include "tests/tarabus/main_window/session_fixture.h"

#include "core/cp1250.h"
#include "tarabus/conversation/memo_box.h"

#include <QListWidget>

namespace tarabus::testing {

TwndPrihlaseni* SessionFixture::loginDialog() {
    for (auto* dialog : window().findChildren<TwndPrihlaseni*>()) {
        if (dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

void SessionFixture::logIn(int row) {
    TwndPrihlaseni* dialog = loginDialog();
    dialog->findChild<QListWidget*>(QStringLiteral("listUzivatele"))->setCurrentRow(row);
    QTest::keyClick(dialog, Qt::Key_Return);
    // The editing shortcuts answer only while a window of the program is
    // active; a busy machine may take a while to activate the main window
    // after the dialog has gone.
    window().activateWindow();
    if (!QTest::qWaitForWindowActive(&window())) {
        qWarning("the main window did not become active after the login");
    }
    memo().setFocus();
}

QStringList SessionFixture::userLog(const QString& name) const {
    const QByteArray bytes = installation.read(QStringLiteral("profily/%1/zapisy.txt").arg(name));
    QStringList lines = QString::fromStdU16String(cp1250::decode(bytes.toStdString()))
                            .split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

} // namespace tarabus::testing
