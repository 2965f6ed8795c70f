// The clock with the hourly gong and the day change, the idle wake-up and the
// joke that opens a session, with the clock set by hand and the timer
// handlers called directly.
#include "core/cp1250.h"
#include "core/name_day_calendar.h"
#include "tarabus/companions/companions.h"
#include "tarabus/conversation/memo_box.h"
#include "tests/tarabus/main_window/session_fixture.h"

#include <QLabel>
#include <QTest>

using tarabus::testing::SessionFixture;

namespace {

// Put first in a user's settings so that the session opens with an empty memo, which the expected
// memo lines count on. It ends with a newline, so further settings can be appended directly.
const char* kNoJoke = "PsaniVtipuPriStartu=0\n";

// Takes the expected name from the program's own calendar, so the tests check which day is shown
// and not the names themselves. The date must be one the calendar has, as the result is
// dereferenced unchecked.
QString nameDay(int month, int day) {
    return QString::fromStdU16String(tarabus::cp1250::decode(*tarabus::nameDayOf(month, day)));
}

} // namespace

class CompanionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SessionFixture> h;

    tarabus::Companions& companions() { return h->window().companions(); }
    QString label(const char* name) {
        return h->window().findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Counts from the start of the test, so an unchanged number after a tick means that this tick
    // was silent.
    int gongs() { return h->soundsPlayed(QStringLiteral("gong.wav")); }
    // Changes the time but keeps the date. The order of calls matters: whether a late tick still
    // gongs depends on the tick before it.
    void tickAt(const QTime& time) {
        h->clock.setNow(QDateTime(h->clock.now().date(), time));
        companions().tmrHodinyTimer();
    }
    // The clock does not move here: the wake-up counts calls of its handler, and each call stands
    // for one second.
    void idleTicks(int count) {
        for (int i = 0; i < count; ++i) {
            companions().tmrDobaRozhovoruTimer();
        }
    }

private slots:
    void init() { h = std::make_unique<SessionFixture>(); }
    void cleanup() { h.reset(); }

    void theGongSoundsOneSecondBeforeTheFullHourOnly() {
        h->addUser(QStringLiteral("Eva"), std::string(kNoJoke) + "Pipnuti=1\n");
        h->start();
        tickAt(QTime(14, 59, 59));
        QCOMPARE(gongs(), 0); // before the first login
        h->logIn();
        // Near misses: the first two are too early, and 15:59:00 has the right minute but not the
        // right second.
        for (const QTime time :
             {QTime(14, 59, 57), QTime(14, 59, 58), QTime(15, 0, 1), QTime(15, 59, 0)}) {
            tickAt(time);
        }
        QCOMPARE(gongs(), 0); // 15:00:01 came two seconds late
        tickAt(QTime(15, 59, 59));
        QCOMPARE(gongs(), 1);
        QCOMPARE(label("lblHodiny"), QStringLiteral("15:59:59"));
        // The full hour itself must stay silent here, because the gong has already sounded at
        // 15:59:59.
        tickAt(QTime(16, 0, 0));
        QCOMPARE(gongs(), 1);
    }

    void aTickLateByASecondStillGongs() {
        h->addUser(QStringLiteral("Eva"), std::string(kNoJoke) + "Pipnuti=1\n");
        h->start();
        h->logIn();
        tickAt(QTime(16, 59, 58));
        // The tick for 16:59:59 never came, so the one at 17:00:00 makes up for it. The tick after
        // that must not gong again.
        tickAt(QTime(17, 0, 0));
        QCOMPARE(gongs(), 1);
        tickAt(QTime(17, 0, 1));
        QCOMPARE(gongs(), 1);
    }

    void theGongFollowsTheSetting() {
        h->addUser(QStringLiteral("Eva"), std::string(kNoJoke) + "Pipnuti=0\n");
        h->start();
        h->logIn();
        // The user is logged in and the second is the right one, so only Pipnuti=0 keeps the gong
        // silent.
        tickAt(QTime(14, 59, 59));
        QCOMPARE(gongs(), 0);
    }

    void midnightTurnsTheDateAndTheNameDay() {
        // Set before start(), because the window already shows the date and the name day before
        // the first tick.
        h->clock.setNow(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
        h->start();
        QCOMPARE(label("lblSvatek"), nameDay(2, 29));
        const QString dateBefore = label("lblDatum");
        // A tick within the same day must leave the date alone, even in its last second.
        companions().tmrHodinyTimer();
        QCOMPARE(label("lblDatum"), dateBefore);
        h->clock.setNow(QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0)));
        companions().tmrHodinyTimer();
        QVERIFY(label("lblDatum") != dateBefore);
        QCOMPARE(label("lblSvatek"), nameDay(3, 1));
    }

    void theDayTurnsAtTheFirstTickOfAnotherDate_data() {
        QTest::addColumn<QDateTime>("before");
        QTest::addColumn<QDateTime>("after");
        const QDate leapDay(2024, 2, 29);
        const QDateTime lastSecond(leapDay, QTime(23, 59, 59));
        QTest::newRow("a tick late by a second")
            << lastSecond << QDateTime(QDate(2024, 3, 1), QTime(0, 0, 1));
        // Neither 23:59:59 nor 00:00:00 is ever seen in this row, so the change cannot hang on a
        // tick at a certain second.
        QTest::newRow("a program stopped across midnight")
            << QDateTime(leapDay, QTime(23, 59, 58))
            << QDateTime(QDate(2024, 3, 1), QTime(0, 0, 2));
        QTest::newRow("a night asleep") << QDateTime(leapDay, QTime(23, 59, 50))
                                        << QDateTime(QDate(2024, 3, 1), QTime(7, 0, 0));
        // An earlier date counts as well: what matters is that the date differs, not that it is
        // later.
        QTest::newRow("the clock set back") << QDateTime(leapDay, QTime(0, 0, 5))
                                            << QDateTime(QDate(2024, 2, 28), QTime(23, 59, 58));
    }

    void theDayTurnsAtTheFirstTickOfAnotherDate() {
        QFETCH(QDateTime, before);
        QFETCH(QDateTime, after);
        h->clock.setNow(before);
        h->start();
        const QString dateBefore = label("lblDatum");
        // One tick on the old date first, so that the next tick is the first one to see another
        // date.
        companions().tmrHodinyTimer();
        QCOMPARE(label("lblSvatek"), nameDay(before.date().month(), before.date().day()));
        h->clock.setNow(after);
        companions().tmrHodinyTimer();
        QVERIFY(label("lblDatum") != dateBefore);
        QCOMPARE(label("lblSvatek"), nameDay(after.date().month(), after.date().day()));
    }

    void anIdleUserIsWokenUpEveryNSeconds() {
        h->addUser(QStringLiteral("Eva"),
                   std::string(kNoJoke) + "ZapnoutProbouzeni=1\nPocetSekundDoProbouzeni=3\n");
        h->start();
        h->logIn();
        // With a setting of 3, two ticks leave only the empty input line. The third writes a
        // sentence above it, and three more write the second one, so the count starts afresh after
        // each wake-up.
        idleTicks(2);
        QCOMPARE(h->memoLines(), QStringList{QString()});
        idleTicks(1);
        const QStringList afterFirst = h->memoLines();
        QCOMPARE(afterFirst.size(), 2);
        QCOMPARE(afterFirst[1], QString());
        QCOMPARE(h->userLog(QStringLiteral("Eva")).last(), QStringLiteral("P: ") + afterFirst[0]);
        idleTicks(3);
        const QStringList afterSecond = h->memoLines();
        QCOMPARE(afterSecond.size(), 3);
        QVERIFY(afterSecond[1] != afterSecond[0]);
        QCOMPARE(h->window().state().InputLine, 2);
        h->type(QStringLiteral("ahoj"));
        h->pressEnter();
        QCOMPARE(h->memoLines()[2], QStringLiteral("ahoj"));
    }

    void noWakeUpWhileSuspendedOrWithoutALog() {
        h->addUser(QStringLiteral("Eva"),
                   std::string(kNoJoke) + "ZapnoutProbouzeni=1\nPocetSekundDoProbouzeni=2\n");
        h->start();
        idleTicks(5); // login dialog open: no log
        h->logIn();
        h->window().state().WakeUpSuspended = true;
        idleTicks(5);
        QCOMPARE(h->memoLines(), QStringList{QString()});
        h->window().state().WakeUpSuspended = false;
        // Two ticks after the flag is cleared give exactly one wake-up: its sentence and the input
        // line make two lines.
        idleTicks(2);
        QCOMPARE(h->memoLines().size(), 2);
    }

    void aWakeUpDuringASentenceKeepsTheSentence() {
        h->addUser(QStringLiteral("Eva"),
                   std::string(kNoJoke) + "ZapnoutProbouzeni=1\nPocetSekundDoProbouzeni=2\n");
        h->start();
        h->logIn();
        h->type(QStringLiteral("ah"));
        h->window().state().WakeUpSuspended = false; // the program got the focus back
        idleTicks(2);
        h->type(QStringLiteral("oj"));
        QCOMPARE(h->memoLines().size(), 2);
        QCOMPARE(h->memoLines()[1], QStringLiteral("ahoj"));
        QCOMPARE(QByteArray::fromStdString(h->window().state().Sentence), QByteArray("ahoj"));
        h->pressEnter();
        // Two lines stand in the log before anything is said; the wake-up is at index 2 and the
        // sentence at 3.
        QCOMPARE(h->userLog(QStringLiteral("Eva")).at(3), QStringLiteral("C: ahoj"));
    }

    void aJokeOpensTheSession() {
        // With a single joke in the file the expected text is certain. Its "#1" line is not shown.
        h->installation.writeCp1250(QStringLiteral("vtipy.txt"), "#1\nPrvní řádek\nDruhý řádek\n");
        h->addUser(QStringLiteral("Eva"), "PsaniVtipuPriStartu=1\n");
        h->start();
        h->logIn();
        QCOMPARE(h->memoLines(),
                 (QStringList{QStringLiteral("První řádek"), QStringLiteral("Druhý řádek"),
                              QStringLiteral(" "), QString()}));
        const QStringList log = h->userLog(QStringLiteral("Eva"));
        // mid(2) runs to the end of the log, so this also shows that the line with a single space
        // below the joke is not logged.
        QCOMPARE(log.mid(2),
                 (QStringList{QStringLiteral("P: První řádek"), QStringLiteral("P: Druhý řádek")}));
        QCOMPARE(h->window().state().InputLine, 3);
        QVERIFY(!h->window().state().WakeUpSuspended);
        h->type(QStringLiteral("ha"));
        h->pressEnter();
        QCOMPARE(h->userLog(QStringLiteral("Eva")).at(4), QStringLiteral("C: ha"));
    }

    void aMissingJokesFileIsReported() {
        h->addUser(QStringLiteral("Eva"), "PsaniVtipuPriStartu=1\n");
        h->start();
        h->logIn();
        // QCOMPARE leaves the test when it fails, so shown[0] is read only if there is a box.
        QCOMPARE(h->boxes.shown.size(), std::size_t{1});
        QCOMPARE(h->boxes.shown[0].text,
                 QStringLiteral("Soubor vtipy.txt nenalezen(neexistuje) !"));
        QCOMPARE(h->memoLines(), QStringList{QString()});
        // The failed joke must not leave the wake-up switched off for the session.
        QVERIFY(!h->window().state().WakeUpSuspended);
    }
};

QTEST_MAIN(CompanionsTest)
#include "companions_test.moc"
