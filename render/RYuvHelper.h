#pragma once

#include "platform/corelib/RMutex.h"
#include "render/RI420VideoFrame.h"
#include "render/RRenderFrame.h"

#include <string>

#include "dorvash_export.h"

namespace Zq {

// The process-wide placeholder pictures shown while a stream has none of its
// own (video closed or not yet arrived, share paused, voice-only background),
// read from raw I420 files of the meeting skin. Pointers handed out stay valid
// for the life of the process; a skin change rewrites their pictures in place
// (same sizes, same buffers), so a reader never sees freed memory.
class DORVASH_EXPORT RYuvHelper
{
public:
    static RYuvHelper *instance();

    RRenderFrame *getFramePtr(int width, int height);
    void getFrame(int width, int height, RRenderFrame &out);
    void getFrame(int width, int height, RI420VideoFrame &out);
    RRenderFrame *getPauseShareFrame(int width, int height);
    RRenderFrame *getBackgroundFrame();
    void getBackgroundFrame(RI420VideoFrame &out);
    void getStopShareFrame(RRenderFrame &out);
    void getStopShareFrame(RI420VideoFrame &out);
    void getPauseShareFrame(RI420VideoFrame &out);
    RRenderFrame *getVoiceStimulusBgFrame(int width, int height);
    // Reloads every placeholder from the folder of `skin` (taken as given).
    void setChangeMeetSkin(std::string skin);

    // Reads the pictures of a raw I420 file (no header, pictures of the
    // frame's size one after another) and keeps the last whole one.
    static void readYuvFromFile(std::string path, RRenderFrame &frame);

    RYuvHelper(const RYuvHelper &) = delete;
    RYuvHelper &operator=(const RYuvHelper &) = delete;

private:
    enum Index {
        kSmall,
        kMedium,
        kLarge,
        kBackground,
        kStopShare,
        kPause4K,
        kPause1080,
        kPause640,
        kPause320,
        kPause160,
        kVoiceStimulus,
        kCount
    };

    RYuvHelper();
    void initEmptyFrame();
    void initFrameFromFile();
    void loadFolder(const std::string &skin);
    static int videoIndex(int width, int height);
    static int pauseIndex(int width, int height);
    RRenderFrame &videoPlaceholder(int width, int height);
    RRenderFrame &pausePlaceholder(int width, int height);
    void copyOut(int index, RI420VideoFrame &out) ZQ_EXCLUDES(m_mutex);

    // Serialises reloads with the copying getters. The pointer getters hand
    // out frames whose buffers stay where they are; a reload rewrites their
    // pixels in place under this lock.
    RMutex m_mutex;
    RRenderFrame m_frames[kCount] ZQ_GUARDED_BY(m_mutex);
};

} // namespace Zq
