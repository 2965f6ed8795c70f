#pragma once

#include <QString>
#include <QValidator>

namespace tarabus {

// Refuses, as they are typed or pasted, characters that code page 1250 cannot
// hold, so a text never has to be turned into '?' later. Made with a line
// edit as its parent, it also tells the user at once, below the edit, which
// character was refused and why.
class Cp1250Validator : public QValidator {
    Q_OBJECT
public:
    explicit Cp1250Validator(QObject* parent = nullptr);
    State validate(QString& input, int& position) const override;

    // The character of the last refused input; empty before any refusal.
    QString lastRefused() const { return m_lastRefused; }

private:
    mutable QString m_lastRefused;
};

} // namespace tarabus
