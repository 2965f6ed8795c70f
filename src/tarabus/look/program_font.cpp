#include "tarabus/look/program_font.h"

#include <QApplication>

namespace tarabus {
namespace {

const QString kFamily = QStringLiteral("MS Sans Serif");
constexpr int kPointSize = 8;

} // namespace

QFont programFont() {
    return QFont(kFamily, kPointSize);
}

// The desktop's fonts for menus, message boxes and the rest go with it.
void useProgramFont() {
    QFont::insertSubstitution(kFamily, QStringLiteral("DejaVu Sans Condensed"));
    QApplication::setFont(programFont());
}

} // namespace tarabus
