#pragma once

#include "engine/managers/ZQEngineTypes.h"
#include "ferolin_export.h"

namespace VimoroRtc {

class ZQEngineCallback;
class ZQMediaStatsObserver;

// The engine's interface, made by createZQEngine and released by destroy.
// Its conference, media and manager operations join it with the managers.
class ZQEngine
{
public:
    virtual void setCallback(ZQEngineCallback *callback) = 0;
    virtual int initialize(const ZentrolConfig *config, ZentrolInitOptions *options) = 0;
    virtual int setMediaStatsObserver(ZQMediaStatsObserver *observer) = 0;
    // Releases everything and deletes the engine itself.
    virtual void destroy() = 0;

protected:
    virtual ~ZQEngine() = default;
};

} // namespace VimoroRtc

extern "C" FEROLIN_EXPORT VimoroRtc::ZQEngine *createZQEngine();
