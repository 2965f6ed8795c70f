// Every file that the program reads at start, at login and during a session,
// in every bad state it can be found in: the program shows the file error
// message or takes the unhandled-error path, never ends, never hangs, and
// stays usable (the login dialog answers, a sentence gets its reply, the
// session ends and saves).
#include "tarabus/conversation/memo_box.h"
#include "tarabus/login/twnd_prihlaseni.h"
#include "tests/core/bad_file_states.h"
#include "tests/core/permissions_enforced.h"
#include "tests/tarabus/main_window/session_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

using tarabus::TwndPrihlaseni;
using tarabus::testing::PermissionsEnforced;
using tarabus::testing::SessionFixture;

namespace {

using State = tarabus::testing::BadFileState;
using tarabus::testing::kBadFileStates;

// What the user sees: nothing, the file error message of that code, the
// unhandled-error message, the same with the reason that a music file does
// not play, the player's message of a music file that is not there, or the
// message of a missing decoder library, after which the program does not
// start (as it never did without its library).
enum Seen { None, Chyba2, Chyba5, Unexpected, NotMp3, NoMusic, NoLibrary, Untested };

// A file of the installation, where it lies, what the session needs so that
// the program reaches it, and what the user sees in each state, in the
// order of kBadFileStates.
struct FileCase {
    const char* name;
    const char* relativePath;
    const char* settingsLines; // of the user Eva; "@" stands for the program folder
    bool realDecoder;          // the built decoder library as mpegdll.dll
    Seen seen[kBadFileStates.size()];
};

constexpr const char* kMusic = "PrehratPoSpusteni=1\nPrehratSoubor=@hudba.mp3\n";

// Missing, unreadable, link, folder, FIFO, empty, 10 MB binary, cut.
constexpr FileCase kFiles[] = {
    {"profily.txt",
     "profily/profily.txt",
     "",
     false,
     {None, Unexpected, Unexpected, Unexpected, Unexpected, None, None, None}},
    {"tarabus.ini",
     "profily/Eva/tarabus.ini",
     "",
     false,
     {None, Unexpected, Unexpected, Unexpected, Unexpected, None, None, None}},
    {"zapisy.txt",
     "profily/Eva/zapisy.txt",
     "",
     false,
     {None, Chyba5, Chyba5, Chyba5, Chyba5, None, None, None}},
    {"vtipy.txt",
     "vtipy.txt",
     "PsaniVtipuPriStartu=1\n",
     false,
     {Chyba2, Chyba5, None, Chyba5, Chyba5, None, None, None}},
    {"slovnik.txt",
     "slovnik.txt",
     "",
     false,
     {Chyba2, Chyba5, None, Chyba5, Chyba5, None, None, None}},
    // A start of the music with the installation's empty library file is an
    // unhandled error, which goes to ErrorLog.txt in whatever state it is.
    {"ErrorLog.txt",
     "ErrorLog.txt",
     kMusic,
     false,
     {Unexpected, Unexpected, Unexpected, Unexpected, Unexpected, Unexpected, Unexpected,
      Unexpected}},
    // The music file's own content is no MP3: whatever opens fails to decode.
    {"the music file",
     "hudba.mp3",
     kMusic,
     true,
     {NoMusic, NotMp3, NotMp3, NoMusic, NoMusic, NotMp3, NotMp3, NotMp3}},
    // A library that still loads through a link then meets the music file,
    // which is no MP3. A library cut short is not tried: where the cut falls
    // inside what the loader maps, the loader's touch of the missing pages
    // ends the process, and where it falls depends on the build.
    {"mpegdll.dll",
     "mpegdll.dll",
     kMusic,
     true,
     {NoLibrary, Unexpected, NotMp3, Unexpected, Unexpected, Unexpected, Unexpected, Untested}},
};

QString expectedText(Seen seen, const QString& fileName) {
    switch (seen) {
    case None:
    case Untested:
        return {};
    case Chyba2:
        return QStringLiteral("Soubor %1 nenalezen(neexistuje) !").arg(fileName);
    case Chyba5:
        return QStringLiteral("Přístup odepřen ! Chyba nastala při otevírání souboru %1.")
            .arg(fileName);
    case Unexpected:
        return QStringLiteral("V programu došlo k neočekávané chybě. Pokud budete té ochoty, "
                              "pošlete prosím tyto chyby autorovi pomocí pluginu Poslání chyb.");
    case NotMp3: // the session's music file, whichever file the case breaks
        return expectedText(Unexpected, fileName) +
               QStringLiteral("\n\nHudbu nelze přehrát, protože soubor „hudba.mp3“ není ve "
                              "formátu MP3 nebo je poškozený. Vyberte jiný soubor MP3 (tlačítkem "
                              "Otevřít nebo v nastavení) a zkuste to znovu.");
    case NoMusic:
        return QStringLiteral("Soubor k přehrávání hudby neexistuje !!");
    case NoLibrary:
        return QStringLiteral("V adresáři s programem Tarabus chybí knihovna mpegdll.dll "
                              "potřebná pro přehrávání souborů !!!");
    }
    return {};
}

} // namespace

class FileStatesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SessionFixture> h;
    std::optional<PermissionsEnforced> enforced;

    void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // The boxes of errors; the summary of the session's end is its own.
    QStringList errorBoxes() const {
        QStringList texts;
        for (const auto& box : h->boxes.shown) {
            if (!box.text.startsWith(QStringLiteral("Rozhovor trval"))) {
                texts += box.text;
            }
        }
        return texts;
    }

private slots:
    void cleanup() {
        enforced.reset();
        h.reset();
    }

    void everyStateKeepsTheProgramUsable_data() {
        QTest::addColumn<int>("file");
        QTest::addColumn<int>("state");
        for (int file = 0; file < static_cast<int>(std::size(kFiles)); ++file) {
            for (std::size_t index = 0; index < kBadFileStates.size(); ++index) {
                const State state = kBadFileStates[index];
                if (kFiles[file].seen[index] != Untested) {
                    QTest::addRow("%s %s", kFiles[file].name, badFileStateName(state))
                        << file << static_cast<int>(state);
                }
            }
        }
    }

    void everyStateKeepsTheProgramUsable() {
        QFETCH(int, file);
        QFETCH(int, state);
        const FileCase& c = kFiles[file];
        h = std::make_unique<SessionFixture>();
        const QString folder = h->installation.folder();
        h->installation.writeCp1250(QStringLiteral("vtipy.txt"), "#1\nKdo se směje naposled...\n");
        h->installation.writeCp1250(QStringLiteral("ErrorLog.txt"), "1.1.2027 0:00:00 : E - x\n");
        writeBytes(folder + QStringLiteral("hudba.mp3"), QByteArray(4096, '\x55'));
        if (c.realDecoder) {
            QFile::remove(folder + QStringLiteral("mpegdll.dll"));
            QVERIFY(
                QFile::copy(QStringLiteral(REAL_DECODER), folder + QStringLiteral("mpegdll.dll")));
        }
        // The first of two equal keys counts: the case's own lines go first.
        h->addUser(
            QStringLiteral("Eva"),
            QString::fromLatin1(c.settingsLines).replace(QLatin1Char('@'), folder).toStdString() +
                "PsaniVtipuPriStartu=0\nInfoODelceRozhovoru=0\n");
        h->installation.writeCp1250(QStringLiteral("profily/Eva/zapisy.txt"), " \nC: ahoj\n");
        QVERIFY(tarabus::testing::putInBadState(
            QFile::encodeName(folder + QString::fromLatin1(c.relativePath)).toStdString(),
            static_cast<State>(state)));
        if (static_cast<State>(state) == State::Unreadable) {
            enforced.emplace();
        }

        const Seen seen = c.seen[state];
        const QString fileName = QFileInfo(QString::fromLatin1(c.relativePath)).fileName();
        const QStringList expected =
            seen == None ? QStringList() : QStringList{expectedText(seen, fileName)};
        h->start();
        if (seen == NoLibrary) {
            QCOMPARE(h->programEnds, 1);
            QCOMPARE(errorBoxes(), expected);
            return;
        }
        QCOMPARE(h->programEnds, 0);
        TwndPrihlaseni* dialog = h->loginDialog();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isEnabled());
        if (dialog->findChild<QListWidget*>()->count() == 1) {
            h->logIn();
            QVERIFY(h->window().isEnabled());
            h->type(QStringLiteral("ahoj"));
            h->pressEnter();
            QVERIFY(h->memoLines().size() >= 2); // the reply, or the line after the message
            h->window().close();
            QCOMPARE(h->programEnds, 0);
        } else {
            QCOMPARE(QString::fromLatin1(c.name), QStringLiteral("profily.txt"));
            // Nobody to log in as: the dialog still offers a new user.
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnNovy")),
                              Qt::LeftButton);
            QVERIFY(dialog->findChild<QDialog*>(QStringLiteral("wndNovyProfil")) != nullptr);
        }
        QCOMPARE(errorBoxes(), expected);
    }
};

QTEST_MAIN(FileStatesTest)
#include "file_states_test.moc"
