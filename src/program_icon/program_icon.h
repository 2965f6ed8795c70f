#pragma once

#include <QPixmap>

// The picture of the program, 32 × 32: a speech bubble with the letter T.
// Every program of the installation shows it as its windows' icon.
namespace program_icon {

QPixmap picture();

} // namespace program_icon
