#pragma once

#include <QLatin1String>

#include <utility>

// Creates a dialog's control under its object name: a stable name, by which
// tests find the control without the dialog exposing it.
template <typename Widget, typename... Args>
Widget *namedWidget(const char *name, Args &&...args)
{
    auto *widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
