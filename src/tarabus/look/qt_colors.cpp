/*
 * Turns a stored colour value into a colour Qt can paint with. A value that carries a system
 * colour index is looked up in a fixed table of palette groups and roles, and the caller's palette
 * supplies the actual colour. Other values are split into red, green and blue. Nothing is cached,
 * so a caller that wants to follow a changed palette has to convert again.
 */
#include "tarabus/look/qt_colors.h"

#include <array>

namespace tarabus {
namespace {

// The group matters as well as the role: grey text, for instance, is the ordinary text role taken
// from the disabled group.
struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette entry that draws each system colour, by its index.
constexpr std::array<PaletteEntry, 25> kSystemColors = {{
    {QPalette::Active, QPalette::Button},            // clScrollBar
    {QPalette::Active, QPalette::Dark},              // clBackground
    {QPalette::Active, QPalette::Highlight},         // clActiveCaption
    {QPalette::Inactive, QPalette::Mid},             // clInactiveCaption
    {QPalette::Active, QPalette::Window},            // clMenu
    {QPalette::Active, QPalette::Base},              // clWindow
    {QPalette::Active, QPalette::Shadow},            // clWindowFrame
    {QPalette::Active, QPalette::WindowText},        // clMenuText
    {QPalette::Active, QPalette::Text},              // clWindowText
    {QPalette::Active, QPalette::HighlightedText},   // clCaptionText
    {QPalette::Active, QPalette::Window},            // clActiveBorder
    {QPalette::Inactive, QPalette::Window},          // clInactiveBorder
    {QPalette::Active, QPalette::Dark},              // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight},         // clHighlight
    {QPalette::Active, QPalette::HighlightedText},   // clHighlightText
    {QPalette::Active, QPalette::Button},            // clBtnFace
    {QPalette::Active, QPalette::Dark},              // clBtnShadow
    {QPalette::Disabled, QPalette::Text},            // clGrayText
    {QPalette::Active, QPalette::ButtonText},        // clBtnText
    {QPalette::Inactive, QPalette::HighlightedText}, // clInactiveCaptionText
    {QPalette::Active, QPalette::Light},             // clBtnHighlight
    {QPalette::Active, QPalette::Shadow},            // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight},          // cl3DLight
    {QPalette::Active, QPalette::ToolTipText},       // clInfoText
    {QPalette::Active, QPalette::ToolTipBase},       // clInfoBk
}};

} // namespace

// Index 5 gives the active Base colour of the palette passed in. The table has 25 entries, so an
// index of 25 or more is not looked up but goes on to the conversion by red, green and blue.
QColor toQColor(Color color, const QPalette& palette) {
    if (const auto index = systemColorIndex(color); index && *index < kSystemColors.size()) {
        const PaletteEntry& entry = kSystemColors[*index];
        return palette.color(entry.group, entry.role);
    }
    const Rgb rgb = toRgb(color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace tarabus
