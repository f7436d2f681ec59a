#pragma once

namespace Kestiva {

// The share entry's and dialog's style sheets and pictures are compiled into
// this plug-in's static library, whose resources are registered only when
// asked for: nothing else refers to them, so the linker would leave them out
// (a black dialog). Registering again is a no-op.
void registerResources();

} // namespace Kestiva
