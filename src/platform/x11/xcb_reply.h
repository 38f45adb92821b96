#pragma once

#include <cstdlib>
#include <memory>

namespace platform {

// xcb hands over its replies, errors and events to be freed with free().
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
XcbReply<T> xcbReply(T *raw)
{
    return XcbReply<T>(raw, &std::free);
}

} // namespace platform
