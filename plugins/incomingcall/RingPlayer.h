#pragma once

#include "platform/guikit/RCallInPopup.h"

namespace Mostrel {

// The ring's player (tests count the rings).
using RingPlayer = RCallRing;
using RingPlayerFactory = RCallRingFactory;
using MediaRingPlayer = RMediaCallRing;

} // namespace Mostrel
