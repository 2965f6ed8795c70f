// Typing on the conversation surface as a user does: characters, Backspace,
// Enter, the swallowed caret keys and the closing keys.
#include "core/cp1250.h"
#include "tarabus/conversation/memo_box.h"
#include "tests/tarabus/main_window/main_window_harness.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>

using tarabus::testing::MainWindowHarness;

namespace {

// Drives the main window with key presses, mouse events and a menu action, then compares the
// memo's lines, the session state, the log lines, the sounds and the message boxes with what is
// expected. init() builds a new harness, creates its window and starts a session, in that order,
// before each data row as well as each plain test, so no test continues another's sentence. The
// memo shows Unicode text while state().Sentence holds code page bytes. Expected sentences
// therefore go through cp() and actual ones through bytes(), and the two meet as QByteArrays.
QByteArray cp(const char* utf8) {
    return QByteArray::fromStdString(tarabus::cp1250::literal(utf8));
}
// Copies the bytes without decoding them, so a wrong encoding shows up as a mismatch instead of
// being converted away.
QByteArray bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

} // namespace

class SentenceEntryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowHarness> h;

private slots:
    void init() {
        h = std::make_unique<MainWindowHarness>();
        h->create();
        h->startSession();
    }
    // A failed QCOMPARE or QVERIFY returns from the test function at once, yet Qt Test still calls
    // this slot, so the window is destroyed after a failure too.
    void cleanup() { h.reset(); }

    // The columns are the keys typed, the folded bytes kept in the state, the text left visible
    // and the number of key clicks heard. Folding touches only what is stored: "Čau" stays on
    // screen while the state holds "cau".
    void typingCountsAndFolds_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QByteArray>("sentence");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("clicks");
        QTest::newRow("czech letter")
            << QStringLiteral("Čau") << cp("cau") << QStringLiteral("Čau") << 3;
        // Folding at this stage takes Č to a small c but leaves a plain capital A as it is; these
        // are lowered on Enter.
        QTest::newRow("capitals stay while typing")
            << QStringLiteral("AHOJ!") << cp("AHOJ!") << QStringLiteral("AHOJ!") << 5;
        // Ä exists in Windows-1250, so it is accepted and clicks, but it is stored unfolded.
        QTest::newRow("letter outside the table")
            << QStringLiteral("Ä") << cp("Ä") << QStringLiteral("Ä") << 1;
        // Four clicks for a, b, c and d: Backspace is silent.
        QTest::newRow("backspace")
            << QStringLiteral("abc\bd") << cp("abd") << QStringLiteral("abd") << 4;
        // Two Backspaces with nothing to delete must not take the length below zero; the x that
        // follows has to give a length of 1.
        QTest::newRow("backspace on an empty line")
            << QStringLiteral("\b\bx") << cp("x") << QStringLiteral("x") << 1;
        QTest::newRow("backspace to empty")
            << QStringLiteral("ab\b\b") << QByteArray() << QString() << 2;
        // ñ has no place in Windows-1250, so it adds neither a byte, a visible letter nor a click.
        QTest::newRow("refused character")
            << QStringLiteral("añb") << cp("ab") << QStringLiteral("ab") << 2;
        QTest::newRow("all folded") << QStringLiteral("ŽluŤoučký kůň") << cp("zlutoucky kun")
                                    << QStringLiteral("ŽluŤoučký kůň") << 13;
    }
    void typingCountsAndFolds() {
        QFETCH(QString, keys);
        QFETCH(QByteArray, sentence);
        QFETCH(QString, line);
        QFETCH(int, clicks);
        h->type(keys);
        QCOMPARE(bytes(h->window().state().Sentence), sentence);
        // line.size() counts UTF-16 units, which equals the byte count here because each
        // Windows-1250 character takes one unit and one byte.
        QCOMPARE(h->window().state().SentenceLength, line.size());
        QCOMPARE(h->memoLines(), QStringList{line});
        // Clicks need a column of their own because deleting shortens the sentence without taking
        // back a click: "ab" and two Backspaces leave length 0 but 2 clicks.
        QCOMPARE(h->soundsPlayed(QStringLiteral("klep.wav")), clicks);
    }

    // A letter the code page lacks is explained at once, at the caret, and
    // typing goes on as if it had not been pressed.
    void aRefusedCharacterIsExplainedWhereItIsTyped_data() {
        QTest::addColumn<QString>("refused");
        QTest::newRow("Cyrillic") << QStringLiteral("ж");
        // This one is a surrogate pair, two QChars arriving in a single key event, and the message
        // has to quote both halves together.
        QTest::newRow("beyond the first plane") << QStringLiteral("😀");
    }
    void aRefusedCharacterIsExplainedWhereItIsTyped() {
        QFETCH(QString, refused);
        h->window().show();
        // The tooltip is checked for real visibility further on, so the window has to be on screen
        // before the refused key arrives.
        QVERIFY(QTest::qWaitForWindowExposed(&h->window()));
        h->type(QStringLiteral("a"));
        // No Qt::Key stands for these characters, so the event carries them as its text under
        // Key_unknown.
        QTest::sendKeyEvent(QTest::Press, &h->memo(), Qt::Key_unknown, refused, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &h->memo(), Qt::Key_unknown, refused, Qt::NoModifier);
        // QTRY_VERIFY keeps the event loop running while it waits, so the tooltip need not be up
        // the moment the key event returns.
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("Znak „") + refused +
                                             QStringLiteral("“ nejde napsat: Tarabus umí jen "
                                                            "znaky kódování Windows-1250")),
                 qPrintable(QToolTip::text()));
        h->type(QStringLiteral("b"));
        QCOMPARE(bytes(h->window().state().Sentence), cp("ab"));
        QCOMPARE(h->memoLines(), QStringList{QStringLiteral("ab")});
        // One click each for a and b; the refused key made no sound.
        QCOMPARE(h->soundsPlayed(QStringLiteral("klep.wav")), 2);
    }

    // The log keeps the sentence as typed, while the engine's first word is lowered and folded:
    // "Čau!" is logged unchanged and gives "cau", without the exclamation mark.
    void enterHandsTheLoweredSentenceToTheEngine_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QByteArray>("firstWord");
        QTest::newRow("capitals") << QStringLiteral("AHOJ") << QStringLiteral("C: AHOJ")
                                  << cp("ahoj");
        QTest::newRow("diacritics")
            << QStringLiteral("Čau!") << QStringLiteral("C: Čau!") << cp("cau");
        QTest::newRow("other letters stay")
            << QStringLiteral("Äha") << QStringLiteral("C: Äha") << cp("Äha");
        // A lone space is not an empty line: it is handed over and logged, which makes two spaces
        // after "C:", and its first word is empty.
        QTest::newRow("single space")
            << QStringLiteral(" ") << QStringLiteral("C:  ") << QByteArray();
    }
    void enterHandsTheLoweredSentenceToTheEngine() {
        QFETCH(QString, keys);
        QFETCH(QString, logged);
        QFETCH(QByteArray, firstWord);
        h->type(keys);
        h->pressEnter();
        // value() gives an empty string for an index past the end, so a missing log line fails the
        // comparison instead of stopping the program on a bad index.
        QCOMPARE(h->logLines().value(0), logged);
        QCOMPARE(h->logLines().size(), 2);
        QVERIFY(h->logLines().value(1).startsWith(QStringLiteral("P: ")));
        // The words stay readable after Enter although Sentence has been cleared. front() needs at
        // least one element, so even the single space must leave an empty word here.
        QCOMPARE(bytes(h->window().state().InputWords.front()), firstWord);
        QCOMPARE(h->soundsPlayed(QStringLiteral("skrt.wav")), 1);
        QVERIFY(h->window().state().Sentence.empty());
        QCOMPARE(h->window().state().SentenceCount, 1);
    }

    // With nothing typed, Enter adds no line, makes no sound and logs nothing; the memo still
    // counts as one empty line.
    void enterOnAnEmptyLineDoesNothing() {
        h->pressEnter();
        QVERIFY(h->logLines().isEmpty());
        QVERIFY(h->sounds.played.empty());
        QCOMPARE(h->memoLines(), QStringList{QString()});
    }

    void repliesBuildTheSurfaceLineByLine() {
        h->type(QStringLiteral("ahoj"));
        h->pressEnter();
        h->type(QStringLiteral("jak mas?"));
        h->pressEnter();
        const QStringList lines = h->memoLines();
        // Two exchanges make five lines: sentence, reply, sentence, reply, and the empty line
        // where typing goes on.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("ahoj"));
        QCOMPARE(lines[2], QStringLiteral("jak mas?"));
        QCOMPARE(lines[4], QString());
        // The replies are taken from the memo, not written out, so the test holds whatever the
        // engine answers and still proves that memo and log agree.
        QCOMPARE(h->logLines(),
                 (QStringList{QStringLiteral("C: ahoj"), QStringLiteral("P: ") + lines[1],
                              QStringLiteral("C: jak mas?"), QStringLiteral("P: ") + lines[3]}));
        // InputLine counts from zero, so 4 is the fifth line, the empty one.
        QCOMPARE(h->window().state().InputLine, 4);
        QCOMPARE(h->window().state().SentenceCount, 2);
        // The first Backspace removes the x; the other two find an empty line and must not join it
        // to the reply above.
        h->type(QStringLiteral("x\b\b\b"));
        QCOMPARE(h->memoLines()[3], lines[3]); // Backspace never reaches an earlier line
    }

    void aMissingDictionaryLeavesTheSurfaceUsable() {
        // The session is already running when the file goes, so the error appears only when Enter
        // needs the dictionary.
        h->installation.remove(QStringLiteral("slovnik.txt"));
        h->type(QStringLiteral("ahoj"));
        h->pressEnter();
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text,
                 QStringLiteral("Soubor slovnik.txt nenalezen(neexistuje) !"));
        QCOMPARE(h->boxes.shown[0].caption, QStringLiteral("Chyba"));
        // The sentence is logged before the reply is looked for, which leaves a "C:" line without
        // its "P:" line.
        QCOMPARE(h->logLines(), QStringList{QStringLiteral("C: ahoj")});
        QCOMPARE(h->memoLines(), (QStringList{QStringLiteral("ahoj"), QString()}));

        // The three answers are the same, so the reply is "A" whichever of them is picked. The
        // session is not restarted: the restored file has to be found by the next Enter.
        h->installation.writeCp1250(QStringLiteral("slovnik.txt"), "#cau\nA\nA\nA\n");
        h->type(QStringLiteral("cau"));
        QCOMPARE(bytes(h->window().state().Sentence), cp("cau"));
        h->pressEnter();
        QCOMPARE(h->memoLines(), (QStringList{QStringLiteral("ahoj"), QStringLiteral("cau"),
                                              QStringLiteral("A"), QString()}));
    }

    void caretKeysMoveNothing() {
        h->type(QStringLiteral("abc"));
        for (const auto key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_Down,
                               Qt::Key_PageDown, Qt::Key_End, Qt::Key_Right}) {
            QTest::keyClick(&h->memo(), key);
        }
        // If Ctrl+Home worked, the d typed next would give "dabc"; if Shift+Left worked, it would
        // select the c and d would replace it, giving "abd".
        QTest::keyClick(&h->memo(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&h->memo(), Qt::Key_Left, Qt::ShiftModifier);
        h->type(QStringLiteral("d"));
        QCOMPARE(h->memoLines(), QStringList{QStringLiteral("abcd")});
        QCOMPARE(bytes(h->window().state().Sentence), cp("abcd"));
    }

    void editsOtherThanTypingAreBlocked() {
        h->type(QStringLiteral("abc"));
        // Without text on the clipboard, Ctrl+V would change nothing even if pasting were allowed.
        QApplication::clipboard()->setText(QStringLiteral("vlozeno"));
        QTest::keyClick(&h->memo(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&h->memo(), Qt::Key_Delete);
        QTest::keyClick(&h->memo(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(&h->memo(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(&h->memo(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(&h->memo(), Qt::Key_Tab);
        QCOMPARE(h->memoLines(), QStringList{QStringLiteral("abc")});
        // The state's count has to stay in step with the memo, since an edit that reached only one
        // of them would spoil later Backspaces. The empty log shows that Enter with Ctrl or Shift
        // does not send the sentence either.
        QCOMPARE(h->window().state().SentenceLength, 3);
        QVERIFY(h->logLines().isEmpty());
    }

    void aClickPinsTheCaretToTheEnd() {
        h->type(QStringLiteral("ahoj"));
        h->pressEnter();
        // The point lies in the top left corner, over the first line, far from the line being
        // typed.
        QTest::mouseClick(h->memo().viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        // characterCount() includes the closing paragraph separator, so the last caret position is
        // one less: 0 in an empty document.
        QCOMPARE(h->memo().textCursor().position(), h->memo().document()->characterCount() - 1);
        QTest::mouseDClick(h->memo().viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        // A double click normally selects a word, and the next letter typed would overwrite it.
        QVERIFY(!h->memo().textCursor().hasSelection());
        h->type(QStringLiteral("x"));
        QCOMPARE(h->memoLines().last(), QStringLiteral("x"));
    }

    // The capital K does not matter for closing, and both the sentence and its reply reach the log
    // before the window goes.
    void konecIsAnsweredAndThenCloses() {
        h->type(QStringLiteral("Konec"));
        h->pressEnter();
        QCOMPARE(h->logLines().size(), 2);
        QCOMPARE(h->logLines()[0], QStringLiteral("C: Konec"));
        QVERIFY(!h->window().isVisible());
    }

    // Punctuation counts: the sentence must be the bare word to close the window.
    void konecWithAFullStopDoesNotClose() {
        h->type(QStringLiteral("konec."));
        h->pressEnter();
        QVERIFY(h->window().isVisible());
    }

    void escapeAndTheMenuItemClose_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Escape") << false;
        QTest::newRow("&Konec") << true;
    }
    void escapeAndTheMenuItemClose() {
        QFETCH(bool, byMenu);
        if (byMenu) {
            QAction& konec = *h->window().menus().Konec;
            // The ampersand marks the menu's shortcut letter and is part of the text. trigger()
            // then fires the action without opening the menu.
            QCOMPARE(konec.text(), QStringLiteral("&Konec"));
            konec.trigger();
        } else {
            QTest::keyClick(&h->memo(), Qt::Key_Escape);
        }
        QVERIFY(!h->window().isVisible());
    }

    // The flag is set by the first letter, not by Enter, and is cleared by the time the reply has
    // been given.
    void theFirstCharacterSuspendsTheWakeUpAndTheReplyResumesIt() {
        h->type(QStringLiteral("a"));
        QVERIFY(h->window().state().WakeUpSuspended);
        h->pressEnter();
        QVERIFY(!h->window().state().WakeUpSuspended);
    }

    void aMouseMoveResetsTheIdleCount() {
        // A value other than zero is planted first, otherwise a move that reset nothing would pass
        // unnoticed.
        h->window().state().IdleSeconds = 7;
        const auto moveOver = [](QWidget* widget) {
            QMouseEvent move(QEvent::MouseMove, QPointF(10, 10),
                             widget->mapToGlobal(QPointF(10, 10)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            // sendEvent() delivers before it returns, so the event can live on the stack and the
            // count can be checked straight away.
            QApplication::sendEvent(widget, &move);
        };
        moveOver(h->memo().viewport());
        QCOMPARE(h->window().state().IdleSeconds, 0);
        h->window().state().IdleSeconds = 7;
        // The central widget is tried apart from the memo's viewport, with the count planted
        // again, because movement over either must count as activity.
        moveOver(h->window().centralWidget());
        QCOMPARE(h->window().state().IdleSeconds, 0);
    }

    // A log that could not be opened was reported then; the conversation goes
    // on without it, and "konec" still ends it.
    void withoutAnOpenLogTheConversationGoesOnUnlogged() {
        h->window().conversationLog().close();
        h->type(QStringLiteral("ahoj"));
        h->pressEnter();
        // The sentence, its reply and the new empty line: the same three lines as with a log.
        QCOMPARE(h->memoLines().size(), 3);
        QCOMPARE(h->memoLines()[0], QStringLiteral("ahoj"));
        h->type(QStringLiteral("Konec"));
        h->pressEnter();
        QVERIFY(h->boxes.shown.empty());
        QVERIFY(!h->window().isVisible());
        QVERIFY(h->logLines().isEmpty());
    }

    // A write that fails is reported each time; the sentence stays on its
    // line, but "konec" closes the window all the same.
    void aLogThatCannotBeWrittenIsReportedAndKonecStillCloses() {
        // On Linux this device opens normally but refuses each write as if the disk were full, so
        // the error comes at the write and not at open(), whose 0 means success.
        QCOMPARE(h->window().conversationLog().open("/dev/full"), 0);
        h->type(QStringLiteral("ahoj"));
        h->pressEnter();
        // The failed write stops the exchange before the reply and the new line, and the sentence
        // is still there to be edited or sent again.
        QCOMPARE(h->memoLines(), QStringList{QStringLiteral("ahoj")});
        QCOMPARE(bytes(h->window().state().Sentence), cp("ahoj"));
        QCOMPARE(h->boxes.shown.size(), std::size_t{1}); // the unexpected-error box
        QVERIFY(h->window().isVisible());
        // Four Backspaces clear the "ahoj" that stayed behind, so that the sentence sent is
        // exactly "konec".
        h->type(QStringLiteral("\b\b\b\bkonec"));
        h->pressEnter();
        QCOMPARE(h->boxes.shown.size(), std::size_t{2});
        QVERIFY(!h->window().isVisible());
        // ErrorLog.txt is separate from the conversation log, so it can still record the failure.
        QVERIFY(h->installation.read(QStringLiteral("ErrorLog.txt")).contains("EInOutError"));
    }
};

QTEST_MAIN(SentenceEntryTest)
#include "sentence_entry_test.moc"
