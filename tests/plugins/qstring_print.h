#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest show Qt texts in failure messages as readable UTF-8.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
