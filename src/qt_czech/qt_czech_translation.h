#pragma once

class QCoreApplication;

// Qt's own texts in Czech: the buttons, file and colour dialogs and the
// context menus that Qt draws itself, for programs whose every text is Czech.
namespace qt_czech {

// Installs Qt's Czech translation from Qt's translation folder into
// `application`, whatever the user's language; the regional formats (dates,
// times, numbers) still follow the user's settings. False, and Qt stays in
// English, when the translation is not installed.
bool installTranslation(QCoreApplication& application);

} // namespace qt_czech
