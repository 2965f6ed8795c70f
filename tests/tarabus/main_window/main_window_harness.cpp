/*
 * Drives a real main window for the tests: it builds the window on recording fakes and a clock set
 * to one moment, feeds it key events, and reads back the conversation and the log file. create()
 * has to come before anything that touches the window, because it fills the pointer the other
 * methods go through. startSession() then opens zapisy.txt, the same file logLines() decodes. Key
 * events are addressed to the memo itself, whichever control has the focus.
 */
#include "tests/tarabus/main_window/main_window_harness.h"

#include "core/cp1250.h"
#include "tarabus/conversation/memo_box.h"

#include <QTest>

namespace tarabus::testing {

MainWindowHarness::MainWindowHarness() {
    clock.setNow(QDateTime(QDate(2024, 12, 20), QTime(11, 42, 5)));
}

TwndHlavni& MainWindowHarness::create(std::function<void(const LoginContext&)> openLoginDialog) {
    // The callbacks capture this, so the window must not outlive the harness. m_window is the last
    // member and is therefore destroyed before the fakes.
    m_window = std::make_unique<TwndHlavni>(MainWindowServices{
        boxes, fileDialogs, colorDialogs, sounds, clock, screenSaver, shell, installation.folder(),
        [this, openLoginDialog](const LoginContext& context) {
            ++loginDialogsOpened;
            if (openLoginDialog) {
                openLoginDialog(context);
            }
        },
        [this] {
            ++programEnds;
        }});
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get())) {
        qWarning("the main window did not become active");
    }
    return *m_window;
}

void MainWindowHarness::startSession() {
    m_window->setEnabled(true);
    m_window->PridejZkratky();
    m_window->conversationLog().open(installation.path(QStringLiteral("zapisy.txt")).toStdString());
    memo().setFocus();
}

MemoBox& MainWindowHarness::memo() {
    return *m_window->findChild<MemoBox*>(QStringLiteral("memoBox"));
}

void MainWindowHarness::type(const QString& keys) {
    for (const QChar key : keys) {
        if (key == QLatin1Char('\b')) {
            QTest::keyClick(&memo(), Qt::Key_Backspace);
            continue;
        }
        // The character travels as the event's text with an unknown key code, so letters such as
        // "ř" need no key of their own.
        QTest::sendKeyEvent(QTest::Press, &memo(), Qt::Key_unknown, QString(key), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &memo(), Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
}

void MainWindowHarness::pressEnter() {
    QTest::keyClick(&memo(), Qt::Key_Return);
}

QStringList MainWindowHarness::memoLines() const {
    return m_window->findChild<MemoBox*>(QStringLiteral("memoBox"))
        ->conversationText()
        .split(QLatin1Char('\n'));
}

QStringList MainWindowHarness::logLines() const {
    const QString text = QString::fromStdU16String(
        cp1250::decode(installation.read(QStringLiteral("zapisy.txt")).toStdString()));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // A log ending in CR LF splits into one empty piece too many: "a\r\n" gives "a" and "". An
    // empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

int MainWindowHarness::soundsPlayed(const QString& name) const {
    return static_cast<int>(
        sounds.paths().count(installation.path(QStringLiteral("zvuky/") + name)));
}

} // namespace tarabus::testing
