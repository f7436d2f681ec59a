#pragma once

// The live list's notices are the kit's message box in its one-button form.
#include "platform/guikit/RMessageBox.h"

namespace Lives {
using RMessageBox = ::RMessageBox;
} // namespace Lives
