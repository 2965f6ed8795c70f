#pragma once

namespace tarabus {

class TwndHlavni;

// Fills the main window's "&Pluginy" menu with its four items and connects
// them and the two items of the help menu ("&Obsah..." with F1 and
// "O &programu..."), each with its picture. Call once, after the window is
// built; every handler runs through the window's guard.
void installPluginsAndHelp(TwndHlavni& window);

// The handlers, in the order of the menus.
void TobunaClick(TwndHlavni& window);
void Svet_casClick(TwndHlavni& window);
void SelvanoClick(TwndHlavni& window);
// Felgrin gets the program folder, with its trailing '/', as its one argument.
void FelgrinClick(TwndHlavni& window);
// Opens manual/index.htm of the program folder with the desktop's default
// program for web pages, or says why it cannot.
void ObsahClick(TwndHlavni& window);
// Opens a new about box beside the others; the editing shortcuts and the idle
// wake-up are off until a box closes.
void OprogramuClick(TwndHlavni& window);

} // namespace tarabus
