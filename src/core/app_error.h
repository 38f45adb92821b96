#pragma once

#include <QString>

#include <stdexcept>

// An error that a handler lets escape; the application's error box shows its
// text and the program goes on.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};
