/*
 * Calls the handler and ends an AppError or standard exception in an error box; exceptions of
 * other types pass through.
 */
#include "dialogs/error_box.h"

#include "core/app_error.h"
#include "platform/messages.h"

#include <exception>

void guarded(platform::Messages &messages, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const AppError &error) {
        messages.errorBox(error.text());
    } catch (const std::exception &error) {
        messages.errorBox(QString::fromLocal8Bit(error.what()));
    }
}
