#pragma once

// The meeting window asks its questions with the kit's message box.
#include "platform/guikit/RMessageBox.h"

namespace Zq::RDaveVOView {
using RMessageBox = ::RMessageBox;
} // namespace Zq::RDaveVOView
