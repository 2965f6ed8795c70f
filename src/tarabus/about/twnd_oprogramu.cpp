/*
 * Builds the about box from fixed coordinates and pairs its opening with its closing for the main
 * window. The static `open` announces the window, constructs it and shows it; the constructor sets
 * the size and colours and then adds four groups of widgets from top to bottom. Closing by the
 * button goes through `close()` into `closeEvent`, where the window is given back through
 * FormClose. The box passes itself as parent to its widgets, so Qt deletes them with it.
 */
#include "tarabus/about/twnd_oprogramu.h"

#include "about_addresses.h"
#include "tarabus/errors/error_guard.h"
#include "tarabus/look/as_link.h"
#include "tarabus/look/program_pictures.h"
#include "tarabus/look/text_animator.h"
#include "tarabus/main_window/main_window_services.h"
#include "tarabus/windows/dialog_layout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tarabus {
namespace {

// The measures are in pixels. The picture and the button are placed from the right edge by kWidth
// and kLeft, so a change of either moves them, while the text lines have their own literal
// heights.
constexpr int kWidth = 369;
constexpr int kHeight = 323;
constexpr int kLeft = 8;

const QColor kBackground(165, 205, 167);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kOlive(128, 128, 0);
const QColor kGray(128, 128, 128);
const QColor kGreen(0, 128, 0);

// Takes the font by value and changes the copy, so the dialog's own font stays as it was; `bold`
// works the same way.
QFont withSize(QFont font, int pointSize) {
    font.setPointSize(pointSize);
    return font;
}

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

QFont noticeFont() {
    QFont font(QStringLiteral("Times New Roman"), 10);
    // The hint lets Qt choose another serif face where the named one is not installed.
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    return font;
}

// The next place to the right of `widget` on its line.
int besides(const QWidget& widget) {
    // Right only once the widget has its final width. For labels from addText this holds, as they
    // are resized before they are returned. A label at 8 that is 100 wide gives 112.
    return widget.x() + widget.width() + 4;
}

} // namespace

TwndOProgramu::TwndOProgramu(const SecondaryWindowContext& context)
    : QDialog(&context.mainWindow), m_context(context) {
    dialog_layout::setUpFixedDialog(*this, "wndOProgramu", QStringLiteral("O programu"), 301, 150,
                                    kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::WindowText, Qt::black);
    // Set before the children are added. The labels begin with the palette they get from the box,
    // and addText replaces only their text colour.
    setPalette(palette);
    addHeading();
    addCredits();
    addContacts();
    addFooter();
}

TwndOProgramu* TwndOProgramu::open(const SecondaryWindowContext& context) {
    // Announced before the box exists, and matched by one `closed()` in FormClose. Creating a box
    // without this call would leave the two out of balance.
    context.windows.opening();
    auto* box = new TwndOProgramu(context);
    box->show();
    return box;
}

QLabel* TwndOProgramu::addText(const char* objectName, const QString& text, int left, int top,
                               QColor color, const QFont& font) {
    QLabel* label = dialog_layout::addLabel(*this, objectName, text, left, top);
    // The font must be set before `adjustSize`, which measures the text in the current font. In
    // the other order bold or larger text could be cut off, and `besides` would return a wrong
    // place.
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}

void TwndOProgramu::addHeading() {
    auto* caption = new TTextAnimator(QStringLiteral("Tarabus 2.15"),
                                      bold(QFont(QStringLiteral("Arial"))), kNavy, kRed, this);
    caption->setObjectName(QStringLiteral("TextAnimator1"));
    caption->move(kLeft, 6);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgIkona"));
    picture->setPixmap(program_pictures::programPicture());
    picture->setAccessibleName(QStringLiteral("Obrázek programu Tarabus"));
    // The right margin equals the left one: 369 - 8 - 32 = 329 for a picture 32 wide.
    picture->setGeometry(kWidth - kLeft - 32, 8, 32, 32);
    addText("lblPopis", QStringLiteral("Simulace rozhovoru s počítačem."), kLeft, 46, Qt::black,
            withSize(font(), 9));
}

void TwndOProgramu::addCredits() {
    // The heading is 18 above the first name and the names are 16 apart; another line at 140 would
    // come close to the contacts, which start at 152.
    addText("lblTvurci", QStringLiteral("Na programu pracovali:"), kLeft, 74, kNavy, bold(font()));
    addText("lblTvurce1", QStringLiteral("Vývojový tým Tarabus – program a jeho okna"), kLeft, 92,
            kRed, font());
    addText("lblTvurce2", QStringLiteral("Jazyková skupina týmu – slovník a vtipy"), kLeft, 108,
            kRed, font());
    addText("lblTvurce3", QStringLiteral("Zkušební skupina týmu – manuál a zkoušky"), kLeft, 124,
            kRed, font());
}

void TwndOProgramu::addContacts() {
    // A reference to the shell from the context, handed to all three links, so the shell must live
    // as long as they do.
    platform::Shell& shell = m_context.services.shell;
    const QString mailto = QStringLiteral("mailto:");
    addText("lblDotaz",
            QStringLiteral("Pokud máte nějaký dotaz nebo námět ke zlepšení, pište na e-mail:"),
            kLeft, 152, Qt::black, font());
    auto* author =
        new TASLink(QString::fromUtf8(about_addresses::kAuthorMailbox), mailto, shell, this);
    author->setObjectName(QStringLiteral("aslAutor"));
    author->move(kLeft, 168);

    const QLabel* team = addText("lblSpolecny", QStringLiteral("Společný e-mail všech členů:"),
                                 kLeft, 196, Qt::black, font());
    auto* teamLink =
        new TASLink(QString::fromUtf8(about_addresses::kTeamMailbox), mailto, shell, this);
    teamLink->setObjectName(QStringLiteral("aslSpolecny"));
    // The link continues the label's line, so its left edge depends on the label's measured width
    // and follows a change of wording or font. The author's link has a line of its own and starts
    // at the margin.
    teamLink->move(besides(*team), 196);

    const QLabel* web =
        addText("lblWeb", QStringLiteral("Navštivte naše stránky:"), kLeft, 220, Qt::black, font());
    auto* webLink = new TASLink(QString::fromUtf8(about_addresses::kWebAddress),
                                QStringLiteral("http://"), shell, this);
    webLink->setObjectName(QStringLiteral("aslWeb"));
    webLink->move(besides(*web), 220);
}

void TwndOProgramu::addFooter() {
    const QLabel* month =
        addText("lblMesic", QStringLiteral("Měsíc vydání:"), kLeft, 250, kOlive, bold(font()));
    addText("lblKveten", QStringLiteral("Květen 2002"), besides(*month), 250, kGray, font());
    addText("lblTym", QStringLiteral("© Tým Tarabus 2001 – 2002"), kLeft, 296, kGreen,
            noticeFont());
    // Anchored to the lower right corner: 369 - 8 - 75 = 286 across and 323 - 8 - 25 = 290 down.
    QPushButton* button1 = dialog_layout::addButton(*this, "Button1", QStringLiteral("OK"),
                                                    kWidth - kLeft - 75, kHeight - 8 - 25, 75, 25);
    // As the default button with the focus it answers Enter as soon as the box is shown.
    button1->setDefault(true);
    button1->setFocus();
    connectGuarded(button1, &QPushButton::clicked, this, m_context.guard,
                   [this] { Button1Click(); });
}

void TwndOProgramu::Button1Click() {
    // Only asks for closing. Giving the window back here as well would do it twice, since
    // `close()` sends a close event to the visible box.
    close();
}

// Every way of closing ends here: "OK", the close button and the system's
// close key. A hidden box gets no close event, so it gives nothing back twice.
void TwndOProgramu::closeEvent(QCloseEvent* event) {
    // The window is given back inside the guard, and only then does QDialog handle the event.
    m_context.guard.run([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TwndOProgramu::FormClose() {
    m_context.windows.closed();
}

// The box has no cancel button: Escape leaves it open, as in every dialog of
// the program.
void TwndOProgramu::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler would reject the dialog on Escape, so the key must be taken out before
    // it. Other keys go on to QDialog, which among them presses the default button on Enter.
    if (!dialog_layout::swallowEscape(*event)) {
        QDialog::keyPressEvent(event);
    }
}

} // namespace tarabus
