#pragma once

#include "rtcshared_export.h"

#include <string>

// Folder names of the local databases. Addresses, application ids and company ids come from
// the service, the login and meeting links, so every folder taken from them is reduced to a
// plain name before it becomes part of a path.
namespace Zq {
namespace RAppBusiness {

// The database root: the application folder, the separator and "database".
RTCSHARED_EXPORT std::string dataBaseRootPath();

// Replaces every `from` in `text` by `to`, searching on after each replacement, and writes the
// text after each replacement to standard output.
RTCSHARED_EXPORT std::string replaceAll(std::string text, const std::string &from,
                                        const std::string &to);

// The address folder of a server address: the text after its last "/" (an address that ends in
// "/" is read as a URL and gives its host and port), without "." and ":" and, for a login, "["
// and "]". "https://x.y.z:8443" gives "xyz8443".
RTCSHARED_EXPORT std::string addressFolder(const std::string &addr, bool forMeetingLink);

// One folder name made safe: characters other than A-Z, a-z, 0-9, "_" and "-" become "_".
// Empty for an empty text, "." and "..", which name no folder of their own.
RTCSHARED_EXPORT std::string safeFolderComponent(const std::string &text);

// True when `path` (an existing folder) resolves to a folder below `root` (also existing), after
// links are followed.
RTCSHARED_EXPORT bool folderStaysUnder(const std::string &root, const std::string &path);

} // namespace RAppBusiness
} // namespace Zq
