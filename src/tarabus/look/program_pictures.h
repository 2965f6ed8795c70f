#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own small pictures, drawn rather than shipped as files.
namespace tarabus::program_pictures {

// The program's picture, 32 × 32: a speech bubble with the letter T.
QPixmap programPicture();

// The 16 × 16 pictures beside the items of the plugins and help menus.
QIcon addressBook();  // a closed book with an index tab
QIcon worldClock();   // a globe behind a clock hand
QIcon downloadTime(); // an arrow down onto a tray
QIcon errorReport();  // an envelope with a red mark
QIcon manual();       // a book with a question mark
QIcon about();        // an "i" in a blue circle

} // namespace tarabus::program_pictures
