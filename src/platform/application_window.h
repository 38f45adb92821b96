#pragma once

#include <memory>

namespace platform {

// Minimising and restoring act on the whole application: all its windows go
// to, or come back from, the task bar together.
class ApplicationWindow
{
public:
    virtual ~ApplicationWindow() = default;

    virtual void minimize() = 0;
    // Brings the windows back on top without taking the keyboard focus from
    // the program in front.
    virtual void restore() = 0;
    virtual bool isMinimized() const = 0;
};

std::unique_ptr<ApplicationWindow> createApplicationWindow();

} // namespace platform
