#pragma once

#include "plugins/tobuna/address_book_file.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tobuna {

// The address book window: the list of contacts with a search box, the three
// fields of the chosen contact and the buttons that add, change and delete.
// Every change is saved to the file at once.
class TwndAdresar : public QWidget {
    Q_OBJECT

public:
    // Asks the user a yes/no question; the real one is a message box.
    using Confirmation = std::function<bool(QWidget* parent, const QString& question)>;
    static bool askWithMessageBox(QWidget* parent, const QString& question);

    explicit TwndAdresar(AddressBookFile file, Confirmation confirm = askWithMessageBox,
                         QWidget* parent = nullptr);

private:
    void buildControls();
    void loadFile();
    void refuseChanges(const QString& reason);

    void btnPridatClick();
    void btnZmenitClick();
    void btnSmazatClick();
    void btnNovyClick();
    void listKontaktySelectionChanged();
    void editHledatChange();

    std::optional<Contact> typedContact();
    std::optional<std::size_t> selectedIndex() const;
    void saveAndShow(std::optional<std::size_t> indexToSelect, const QString& doneMessage);
    void showContacts(std::optional<std::size_t> indexToSelect);
    void showMessage(const QString& text);

    AddressBookFile m_file;
    Confirmation m_confirm;
    AddressBookContent m_content;

    QLineEdit* m_editHledat = nullptr;
    QTreeWidget* m_listKontakty = nullptr;
    QLineEdit* m_editJmeno = nullptr;
    QLineEdit* m_editTelefon = nullptr;
    QLineEdit* m_editEmail = nullptr;
    QPushButton* m_btnPridat = nullptr;
    QPushButton* m_btnZmenit = nullptr;
    QPushButton* m_btnSmazat = nullptr;
    QPushButton* m_btnNovy = nullptr;
    QLabel* m_lblZprava = nullptr;
};

} // namespace tobuna
