#pragma once

#include <cstdlib>
#include <memory>

namespace Zq {

// An xcb reply, which its caller frees with free().
template <typename T> struct XcbFreeDeleter
{
    void operator()(T *p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, XcbFreeDeleter<T>>;

} // namespace Zq
