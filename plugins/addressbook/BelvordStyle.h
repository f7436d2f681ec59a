#pragma once

#include <QString>

// The address book's style sheet for a display ratio: the skin's normal
// sheet at 1.0, its HD sheet at 1.5, none at any other ratio or when the
// sheet cannot be read. Registers the sheets' resources first (the stamp of
// the contacts list may be made before the window).
QString addressBookStyleSheet(float ratio);
