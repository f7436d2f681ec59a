#pragma once

#include <QString>

namespace Fanlowe {

// The installed version from "User/Version" of the program folder's
// config/zqloginconfig.ini: its last blank-separated word, a leading "V"
// dropped ("V 5.3.3", "V5.3.3" and "5.3.3" all give 5.3.3); "0" when there is
// none.
QString readCurrentVersion();
QString versionFromText(const QString &stored);

// Whether the installed version is one at all: numeric parts, not all 0
// (the "0" readCurrentVersion gives for what it cannot read is not).
bool isKnownVersion(const QString &version);

// Whether server is newer than current, part by part with missing parts
// read as 0 (5.3 against 5.3.1 is older); a text that is no version is
// never newer, and nothing is newer than an installed version not known.
bool isNewerVersion(const QString &current, const QString &server);

} // namespace Fanlowe
