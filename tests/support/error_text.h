#pragma once

#include "core/app_error.h"

#include <QString>

#include <functional>

// The text of the AppError that run throws, or "(no error)".
inline QString errorOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const AppError &error) {
        return error.text();
    }
    return QStringLiteral("(no error)");
}
