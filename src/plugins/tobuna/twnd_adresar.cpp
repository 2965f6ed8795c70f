/*
 * Runs the address book window around one list in memory, m_content. Each row on screen carries an
 * index into m_content.contacts, and selecting, filtering, changing and deleting all go through
 * it, so the rows have to be rebuilt whenever that list changes. An edit alters m_content first;
 * saveAndShow then rebuilds the rows and writes the whole book to the file. When the book cannot
 * be read or reserved, the editing buttons are disabled and only browsing is left.
 */
#include "plugins/tobuna/twnd_adresar.h"

#include "accessible_role/accessible_role.h"
#include "plugins/common/plugin_look.h"
#include "plugins/tobuna/contact_check.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tobuna {

namespace {

QString toQString(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// Trimming turns a name of blanks alone into an empty one, which contactProblem then refuses.
std::u16string fromEdit(const QLineEdit& edit) {
    return edit.text().trimmed().toStdU16String();
}

// Letters without their diacritics and case, so that "sarka" finds "Šárka",
// as the conversation folds Czech letters, and "Šárka" finds "Sarka".
QString searchForm(const QString& text) {
    // Form KD splits a letter from its marks: "Š" becomes "S" and a combining caron. The caron is
    // a non-spacing mark, so the loop drops it, and case folding leaves "s".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        if (character.category() != QChar::Mark_NonSpacing) {
            plain.append(character);
        }
    }
    return plain.toCaseFolded();
}

// `filter` must already have gone through searchForm, or a capital or an accent in it would never
// match. An empty filter is contained in every text, so it matches every contact. The fields are
// searched one by one, so a text running from the name into the phone finds nothing.
bool matches(const Contact& contact, const QString& filter) {
    for (const std::u16string* field : {&contact.name, &contact.phone, &contact.email}) {
        if (searchForm(toQString(*field)).contains(filter)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool TwndAdresar::askWithMessageBox(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Adresář"), question,
                    QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(QStringLiteral("Smazat"), QMessageBox::YesRole);
    // Enter falls on the button that keeps the contact, and closing the box does not count as
    // "Smazat", so deleting takes a deliberate choice.
    box.setDefaultButton(box.addButton(QStringLiteral("Ponechat"), QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

TwndAdresar::TwndAdresar(AddressBookFile file, Confirmation confirm, QWidget* parent)
    : QWidget(parent), m_file(std::move(file)), m_confirm(std::move(confirm)) {
    // A screen reader takes the program's one window for a window, not a pane.
    accessible_role::registerRole(metaObject()->className(), QAccessible::Window);
    setObjectName(QStringLiteral("wndAdresar"));
    setWindowTitle(QStringLiteral("Adresář"));
    // The controls come first, because loadFile fills the list, writes to the message label and
    // may disable buttons.
    buildControls();
    loadFile();
}

// Every widget has this window as its parent, so Qt deletes them with it. The letters after "&"
// (H, J, T, M, P, U, S, N) are all different; a repeated one would make Alt and that letter only
// move between the two controls.
void TwndAdresar::buildControls() {
    m_editHledat = new QLineEdit(this);
    m_editHledat->setObjectName(QStringLiteral("editHledat"));
    m_editHledat->setPlaceholderText(QStringLiteral("část jména, telefonu nebo e-mailu"));

    m_listKontakty = new QTreeWidget(this);
    m_listKontakty->setObjectName(QStringLiteral("listKontakty"));
    m_listKontakty->setAccessibleName(QStringLiteral("Kontakty"));
    m_listKontakty->setHeaderLabels(
        {QStringLiteral("Jméno"), QStringLiteral("Telefon"), QStringLiteral("E-mail")});
    m_listKontakty->setRootIsDecorated(false);
    m_listKontakty->header()->setSectionResizeMode(QHeaderView::Stretch);

    m_editJmeno = new QLineEdit(this);
    m_editJmeno->setObjectName(QStringLiteral("editJmeno"));
    m_editTelefon = new QLineEdit(this);
    m_editTelefon->setObjectName(QStringLiteral("editTelefon"));
    m_editEmail = new QLineEdit(this);
    m_editEmail->setObjectName(QStringLiteral("editEmail"));

    m_btnPridat = new QPushButton(QStringLiteral("&Přidat"), this);
    m_btnPridat->setObjectName(QStringLiteral("btnPridat"));
    m_btnZmenit = new QPushButton(QStringLiteral("&Uložit změny"), this);
    m_btnZmenit->setObjectName(QStringLiteral("btnZmenit"));
    m_btnSmazat = new QPushButton(QStringLiteral("&Smazat"), this);
    m_btnSmazat->setObjectName(QStringLiteral("btnSmazat"));
    m_btnNovy = new QPushButton(QStringLiteral("&Nový kontakt"), this);
    m_btnNovy->setObjectName(QStringLiteral("btnNovy"));

    m_lblZprava = new QLabel(this);
    m_lblZprava->setObjectName(QStringLiteral("lblZprava"));
    m_lblZprava->setWordWrap(true);
    plugin_look::makeValue(*m_lblZprava);

    auto* search = new QHBoxLayout;
    search->addWidget(plugin_look::newCaptionOf(QStringLiteral("&Hledat:"), *m_editHledat));
    search->addWidget(m_editHledat);

    auto* fields = new QFormLayout;
    fields->addRow(plugin_look::newCaptionOf(QStringLiteral("&Jméno:"), *m_editJmeno), m_editJmeno);
    fields->addRow(plugin_look::newCaptionOf(QStringLiteral("&Telefon:"), *m_editTelefon),
                   m_editTelefon);
    fields->addRow(plugin_look::newCaptionOf(QStringLiteral("E-&mail:"), *m_editEmail),
                   m_editEmail);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_btnPridat, m_btnZmenit, m_btnSmazat, m_btnNovy}) {
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    // The stretch of 1 gives the list the height that is left when the window grows.
    layout->addWidget(m_listKontakty, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(m_lblZprava);
    resize(480, 440);

    connect(m_btnPridat, &QPushButton::clicked, this, &TwndAdresar::btnPridatClick);
    connect(m_btnZmenit, &QPushButton::clicked, this, &TwndAdresar::btnZmenitClick);
    connect(m_btnSmazat, &QPushButton::clicked, this, &TwndAdresar::btnSmazatClick);
    connect(m_btnNovy, &QPushButton::clicked, this, &TwndAdresar::btnNovyClick);
    connect(m_listKontakty, &QTreeWidget::itemSelectionChanged, this,
            &TwndAdresar::listKontaktySelectionChanged);
    connect(m_editHledat, &QLineEdit::textChanged, this, &TwndAdresar::editHledatChange);
}

void TwndAdresar::loadFile() {
    AddressBookFile::LoadResult loaded = m_file.load();
    m_content = std::move(loaded.content);
    // Shown before the checks below, so the contacts can be browsed even when another window holds
    // the book.
    showContacts(std::nullopt);
    if (loaded.error) {
        // Saving now would replace a file we could not read with an empty one.
        refuseChanges(*loaded.error);
    } else if (const auto refused = m_file.reserveForChanges()) {
        refuseChanges(*refused);
    } else if (!m_content.damagedLines.empty()) {
        showMessage(QStringLiteral("Některé řádky souboru adresáře jsou poškozené (počet: %1). "
                                   "Nezobrazují se, ale v souboru zůstávají beze změny.")
                        .arg(m_content.damagedLines.size()));
    }
}

// Saving is reached only through these three buttons, so disabling them is enough to protect the
// file. Search and "Nový kontakt" stay usable, since they change nothing but the window.
void TwndAdresar::refuseChanges(const QString& reason) {
    for (QPushButton* button : {m_btnPridat, m_btnZmenit, m_btnSmazat}) {
        button->setEnabled(false);
    }
    showMessage(reason + QStringLiteral(" Změny teď nejde ukládat."));
}

// Shows the reason itself when the input is refused, so callers simply return on an empty result.
std::optional<Contact> TwndAdresar::typedContact() {
    Contact contact{fromEdit(*m_editJmeno), fromEdit(*m_editTelefon), fromEdit(*m_editEmail)};
    if (auto problem = contactProblem(contact)) {
        showMessage(*problem);
        return std::nullopt;
    }
    return contact;
}

// Gives the position in m_content.contacts, not the row on screen. selectedItems leaves out hidden
// rows, so a contact that the search has filtered away counts as not selected and cannot be
// changed or deleted unseen.
std::optional<std::size_t> TwndAdresar::selectedIndex() const {
    const QList<QTreeWidgetItem*> selected = m_listKontakty->selectedItems();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return selected.first()->data(0, Qt::UserRole).toULongLong();
}

void TwndAdresar::btnPridatClick() {
    auto contact = typedContact();
    if (!contact) {
        return;
    }
    m_content.contacts.push_back(std::move(*contact));
    // The new contact stands last: after a third one is added, its index is 2. The message takes
    // the name from the list because `contact` has been moved from.
    const std::size_t added = m_content.contacts.size() - 1;
    saveAndShow(
        added,
        QStringLiteral("Kontakt „%1“ byl přidán.").arg(toQString(m_content.contacts[added].name)));
}

void TwndAdresar::btnZmenitClick() {
    const auto index = selectedIndex();
    if (!index) {
        showMessage(QStringLiteral("Vyberte prosím v seznamu kontakt, který chcete změnit."));
        return;
    }
    auto contact = typedContact();
    if (!contact) {
        return;
    }
    m_content.contacts[*index] = std::move(*contact);
    saveAndShow(
        *index,
        QStringLiteral("Kontakt „%1“ byl změněn.").arg(toQString(m_content.contacts[*index].name)));
}

void TwndAdresar::btnSmazatClick() {
    const auto index = selectedIndex();
    if (!index) {
        showMessage(QStringLiteral("Vyberte prosím v seznamu kontakt, který chcete smazat."));
        return;
    }
    // Copied now, because the message after the deletion still needs the name.
    const QString name = toQString(m_content.contacts[*index].name);
    if (!m_confirm(this, QStringLiteral("Opravdu smazat kontakt „%1“?").arg(name))) {
        return;
    }
    // Later contacts move down by one: with 0, 1 and 2, deleting 1 turns 2 into 1. The rows hold
    // the old indices until saveAndShow rebuilds them.
    m_content.contacts.erase(m_content.contacts.begin() + static_cast<std::ptrdiff_t>(*index));
    saveAndShow(std::nullopt, QStringLiteral("Kontakt „%1“ byl smazán.").arg(name));
    // Empties the fields of the deleted contact and leaves the message label alone, so the result
    // of the save stays readable.
    btnNovyClick();
}

void TwndAdresar::btnNovyClick() {
    // With the selection gone, "Uložit změny" asks for a contact instead of overwriting the one
    // chosen before.
    m_listKontakty->clearSelection();
    for (QLineEdit* edit : {m_editJmeno, m_editTelefon, m_editEmail}) {
        edit->clear();
    }
    m_editJmeno->setFocus();
}

void TwndAdresar::listKontaktySelectionChanged() {
    const auto index = selectedIndex();
    if (!index) {
        // The selection also vanishes when showContacts empties the list; the fields then keep
        // what the user typed.
        return;
    }
    const Contact& contact = m_content.contacts[*index];
    m_editJmeno->setText(toQString(contact.name));
    m_editTelefon->setText(toQString(contact.phone));
    m_editEmail->setText(toQString(contact.email));
}

void TwndAdresar::editHledatChange() {
    // The typed text is folded once here, while the contacts are folded again for each row. Rows
    // are hidden and not removed, so their stored indices stay valid.
    const QString filter = searchForm(m_editHledat->text().trimmed());
    for (int row = 0; row < m_listKontakty->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_listKontakty->topLevelItem(row);
        const auto index = item->data(0, Qt::UserRole).toULongLong();
        item->setHidden(!matches(m_content.contacts[index], filter));
    }
}

void TwndAdresar::saveAndShow(std::optional<std::size_t> indexToSelect,
                              const QString& doneMessage) {
    // The list is redrawn whether or not the save works, because the change stays in m_content.
    // Each save writes the whole book, so the next one that succeeds stores this change too.
    showContacts(indexToSelect);
    const auto error = m_file.save(m_content);
    showMessage(error ? *error + QStringLiteral(" Změna zůstává zatím jen v tomto okně.")
                      : doneMessage);
}

void TwndAdresar::showContacts(std::optional<std::size_t> indexToSelect) {
    m_listKontakty->clear();
    for (std::size_t index = 0; index < m_content.contacts.size(); ++index) {
        const Contact& contact = m_content.contacts[index];
        auto* item =
            new QTreeWidgetItem(m_listKontakty, {toQString(contact.name), toQString(contact.phone),
                                                 toQString(contact.email)});
        // Set before setCurrentItem, which selects the row and so runs
        // listKontaktySelectionChanged at once; that handler reads this index to fill the fields.
        item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(index));
        // An empty indexToSelect equals no index, so no row is selected then.
        if (index == indexToSelect) {
            m_listKontakty->setCurrentItem(item);
        }
    }
    // New rows start visible, so the search has to be applied again. It can hide even the row just
    // selected, when that contact does not match.
    editHledatChange();
}

void TwndAdresar::showMessage(const QString& text) {
    m_lblZprava->setText(text);
}

} // namespace tobuna
