/*
 * Holds process-wide debug settings and C-callable helpers for memory, strings and random ids.
 * Nothing here calls a callback: callers fetch the level, argument and function themselves, and a
 * getter gives null until one is set. Each setting is its own atomic, so two reads may straddle a
 * change. Blocks the helpers allocate are released with tsk_free, which also nulls the caller's
 * pointer.
 */
#include "platform/webrtckit/tsk_debug.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {
std::atomic<int> g_level{DEBUG_LEVEL_INFO};
std::atomic<const void *> g_arg{nullptr};
std::atomic<tsk_debug_f> g_info{nullptr};
std::atomic<tsk_debug_f> g_warn{nullptr};
std::atomic<tsk_debug_f> g_error{nullptr};
std::atomic<tsk_debug_f> g_fatal{nullptr};
} // namespace

extern "C" {

int tsk_debug_get_level(void)
{
    return g_level.load();
}
void tsk_debug_set_level(int level)
{
    g_level = level;
}
const void *tsk_debug_get_arg_data(void)
{
    return g_arg.load();
}
void tsk_debug_set_arg_data(const void *arg)
{
    g_arg = arg;
}
tsk_debug_f tsk_debug_get_info_cb(void)
{
    return g_info.load();
}
tsk_debug_f tsk_debug_get_warn_cb(void)
{
    return g_warn.load();
}
tsk_debug_f tsk_debug_get_error_cb(void)
{
    return g_error.load();
}
tsk_debug_f tsk_debug_get_fatal_cb(void)
{
    return g_fatal.load();
}
void tsk_debug_set_info_cb(tsk_debug_f cb)
{
    g_info = cb;
}
void tsk_debug_set_warn_cb(tsk_debug_f cb)
{
    g_warn = cb;
}
void tsk_debug_set_error_cb(tsk_debug_f cb)
{
    g_error = cb;
}
void tsk_debug_set_fatal_cb(tsk_debug_f cb)
{
    g_fatal = cb;
}

void *tsk_malloc(size_t size)
{
    // Memory comes back zeroed; a size of 0 gives null.
    return size ? std::calloc(1, size) : nullptr;
}

void *tsk_calloc(size_t num, size_t size)
{
    return (num && size) ? std::calloc(num, size) : nullptr;
}

void tsk_free(void **ptr)
{
    if (ptr && *ptr) {
        std::free(*ptr);
        *ptr = nullptr;
    }
}

int tsk_sprintf(char **str, const char *fmt, ...)
{
    if (!str || !fmt)
        return -1;
    va_list ap;
    va_start(ap, fmt);
    // Measuring uses up the first argument list, so writing needs its own copy.
    va_list ap2;
    va_copy(ap2, ap);
    int len = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    if (len < 0) {
        va_end(ap2);
        return -1;
    }
    // *str must be null or a heap block, since the old one is freed here.
    tsk_free(reinterpret_cast<void **>(str));
    *str = static_cast<char *>(std::malloc(static_cast<size_t>(len) + 1));
    if (!*str) {
        va_end(ap2);
        return -1;
    }
    std::vsnprintf(*str, static_cast<size_t>(len) + 1, fmt, ap2);
    va_end(ap2);
    return len;
}

int tsk_uuidgenerate(char (*result)[37])
{
    if (!result)
        return -1;
    // One generator per thread, so no lock is needed.
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    unsigned char b[16];
    for (int i = 0; i < 16; i += 8) {
        uint64_t v = rng();
        // Splits each 64-bit draw into eight bytes, lowest first.
        for (int j = 0; j < 8; ++j)
            b[i + j] = static_cast<unsigned char>(v >> (8 * j));
    }
    // Version 4 in the high half: 0xab becomes 0x4b.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
    // Top two bits become 10: 0xff becomes 0xbf.
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
    std::snprintf(*result, 37,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return 0;
}
}
