#pragma once

// The machine's sound devices as the in-process media SDK lists them,
// watched by a window that shows them (the device test's lists). The
// listener is told of each change on the SDK's sound thread once the SDK's
// own lists hold it: a listing made on the event (MediaCoreGetAudio...)
// finds what changed. A watcher with a sound server of its own would learn
// of a device before the SDK does and list the old devices.

#include "emvarin_export.h"
#include "platform/mediasdk/audio/AudioDeviceMonitor.h"

#include <functional>

namespace emvarin {

// Returns a handle for unwatchAudioDevices. Without a sound server nothing
// comes until a server started later is found (at the next listing).
EMVARIN_EXPORT int watchAudioDevices(std::function<void(const AudioDeviceEvent &)> listener);
// No call of that listener after it returns.
EMVARIN_EXPORT void unwatchAudioDevices(int handle);

} // namespace emvarin
