#pragma once

#include <QImage>

#include <string>

namespace testsupport {

// The picture of the whole screen of an X display (`display` as $DISPLAY
// takes it, ":93"), read over xcb: what another process's windows show there.
// A null image when the display does not answer or its screen is not 24 bits
// deep.
QImage rootImage(const std::string &display);

} // namespace testsupport
