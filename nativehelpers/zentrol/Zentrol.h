#pragma once

#include "zentrol_export.h"

// The export names of an engine factory that creates nothing: every call answers 1 and leaves
// its pointer argument alone. The engine this system runs comes from the engine SDK.
enum ZQEngineCreateType { ZQEngineCreateDefault = 0, ZQEngineCreateDifferent = 1 };

ZENTROL_EXPORT int CreateZentrol(void **engine);
ZENTROL_EXPORT int CreateZQDifferentRtcEngine(void **engine, ZQEngineCreateType type);
ZENTROL_EXPORT int DeleteZentrol(void **engine);
