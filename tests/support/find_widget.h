#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>
#include <string>

// A dialog's control, found as the tests find every control: by its type and
// the object name the dialog gives it. One that is missing fails the test at
// the caller's line, naming what was looked for, and ends the test there.
template <typename Widget>
Widget &findWidget(const QObject &parent, const char *name, std::source_location at = std::source_location::current())
{
    if (Widget *found = parent.findChild<Widget *>(QString::fromLatin1(name)))
        return *found;
    const std::string missing = std::string("no ") + Widget::staticMetaObject.className() + " named \"" + name +
                                "\" in " + parent.metaObject()->className();
    ADD_FAILURE_AT(at.file_name(), int(at.line())) << missing;
    throw std::runtime_error(missing);
}
