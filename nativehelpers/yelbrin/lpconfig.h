#pragma once

#include "yelbrin_export.h"

// INI configuration files: named sections of key=value lines, read into memory, queried and
// changed there, and written back whole by lp_config_sync. Not thread-safe: one configuration
// is used by one thread at a time; separate configurations are independent.

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _LpConfig LpConfig;

// A configuration read from `filename` (created empty when it does not exist), or an empty
// one without a file when `filename` is null.
YELBRIN_EXPORT LpConfig *lp_config_new(const char *filename);
// Appends the sections of another file; 0, or -1 when it cannot be read.
YELBRIN_EXPORT int lp_config_read_file(LpConfig *lpconfig, const char *filename);
YELBRIN_EXPORT void lp_config_destroy(LpConfig *lpconfig);

// The stored text stays valid until that key is changed or removed, its section removed or
// the configuration destroyed.
YELBRIN_EXPORT const char *lp_config_get_string(LpConfig *lpconfig, const char *section,
                                                const char *key, const char *default_string);
YELBRIN_EXPORT int lp_config_get_int(LpConfig *lpconfig, const char *section, const char *key,
                                     int default_value);
YELBRIN_EXPORT float lp_config_get_float(LpConfig *lpconfig, const char *section, const char *key,
                                         float default_value);
// A null value removes the key. A value, key or section name with a line break (a key with
// "=", a section name with "]") is refused and changes nothing: written out, it would add
// lines of its own.
YELBRIN_EXPORT void lp_config_set_string(LpConfig *lpconfig, const char *section, const char *key,
                                         const char *value);
YELBRIN_EXPORT void lp_config_set_int(LpConfig *lpconfig, const char *section, const char *key,
                                      int value);
YELBRIN_EXPORT int lp_config_has_section(LpConfig *lpconfig, const char *section);
YELBRIN_EXPORT void lp_config_clean_section(LpConfig *lpconfig, const char *section);
YELBRIN_EXPORT int lp_config_needs_commit(const LpConfig *lpconfig);
// Writes the configuration to its file through a temporary file in the same folder, so a
// failed write leaves the old file whole; 0, or -1 (also when the file was there at
// lp_config_new but could not be read, so that it is not replaced by what was never read,
// and when the name is a symbolic link or anything but a file: a link is never followed to
// write its target, nor replaced).
YELBRIN_EXPORT int lp_config_sync(LpConfig *lpconfig);

#ifdef __cplusplus
}
#endif
