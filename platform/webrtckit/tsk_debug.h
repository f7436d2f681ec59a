#pragma once

// The engine's debug facility: one process-wide level, one replaceable output
// callback per severity and a shared argument pointer, plus the few memory,
// text and id helpers that go with it.

#include "webrtckit_export.h"

#include <cstdarg>
#include <cstddef>

extern "C" {

#define DEBUG_LEVEL_FATAL 1
#define DEBUG_LEVEL_ERROR 2
#define DEBUG_LEVEL_WARN 3
#define DEBUG_LEVEL_INFO 4

typedef int (*tsk_debug_f)(const void *arg, const char *fmt, ...);

WEBRTCKIT_EXPORT int tsk_debug_get_level(void);
WEBRTCKIT_EXPORT void tsk_debug_set_level(int level);
WEBRTCKIT_EXPORT const void *tsk_debug_get_arg_data(void);
WEBRTCKIT_EXPORT void tsk_debug_set_arg_data(const void *arg);
WEBRTCKIT_EXPORT tsk_debug_f tsk_debug_get_info_cb(void);
WEBRTCKIT_EXPORT tsk_debug_f tsk_debug_get_warn_cb(void);
WEBRTCKIT_EXPORT tsk_debug_f tsk_debug_get_error_cb(void);
WEBRTCKIT_EXPORT tsk_debug_f tsk_debug_get_fatal_cb(void);
WEBRTCKIT_EXPORT void tsk_debug_set_info_cb(tsk_debug_f cb);
WEBRTCKIT_EXPORT void tsk_debug_set_warn_cb(tsk_debug_f cb);
WEBRTCKIT_EXPORT void tsk_debug_set_error_cb(tsk_debug_f cb);
WEBRTCKIT_EXPORT void tsk_debug_set_fatal_cb(tsk_debug_f cb);

WEBRTCKIT_EXPORT void *tsk_malloc(size_t size);
WEBRTCKIT_EXPORT void *tsk_calloc(size_t num, size_t size);
WEBRTCKIT_EXPORT void tsk_free(void **ptr);
// Formats into a newly allocated text (free with tsk_free); returns its length
// or -1.
WEBRTCKIT_EXPORT int tsk_sprintf(char **str, const char *fmt, ...);
// A random (version 4) UUID as 36 characters and a terminating zero.
WEBRTCKIT_EXPORT int tsk_uuidgenerate(char (*result)[37]);
}
