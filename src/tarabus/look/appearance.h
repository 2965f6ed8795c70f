#pragma once

#include "core/user_settings.h"

class QWidget;

namespace tarabus {

// Applies the user's colours and font to the main window, in this order: the
// text colour of the conversation box, the window's background, the box's
// background, the font size and the bold style (the font face stays). A
// colour text that does not convert raises EConvertError, and what follows
// it is not applied.
void applyAppearance(const UserSettings& settings, QWidget& client, QWidget& memoBox);

} // namespace tarabus
