#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// The window boundary: the core speaks code page 1250, the widgets QString.
namespace tarabus {

QString toQString(std::string_view cp1250Text);
// nullopt when a character does not fit the code page.
std::optional<std::string> toCp1250(const QString& text);
// The program's own text, which always fits.
std::string toCp1250Checked(const QString& text);
// A text from the desktop, such as a date in the user's regional format,
// with '?' for each character that does not fit.
std::string toCp1250Replacing(const QString& text);

} // namespace tarabus
