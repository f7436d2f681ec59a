#pragma once

#include "abrevo_export.h"

#include <string>

namespace Zq {

// File helpers.
class ABREVO_EXPORT RFile
{
public:
    // True when `path` names an existing regular file; false for a null or
    // empty path, a folder or a missing file.
    static bool exists(const char *path);

    // Replaces the file at `path` with `content` so that a reader sees either
    // the old file or the whole new one: the text goes to a temporary file in
    // the same folder, is flushed to disk, and is renamed over the old file.
    // On any failure the temporary file is removed, the old file is left as it
    // was, and the answer is false.
    static bool writeAtomically(const std::string &path, const std::string &content);
};

} // namespace Zq
