#pragma once

#include "vordane_export.h"

#include <string>

namespace Zq {

// Frames and events of one camera. Frames are I420: Y is width x height bytes, U and V
// ((width + 1) / 2) x ((height + 1) / 2) bytes each, tightly packed, valid only during the call.
class VORDANE_EXPORT RVideoCaptureCallBack
{
public:
    // Format codes of onVideoData.
    enum DataFormat { FormatRaw = 1, FormatPlanePointers = 18 };

    virtual void onVideoFrame(int width, int height, unsigned char *y, unsigned char *u,
                              unsigned char *v, bool flag) = 0;
    // Format 18: `data` is a record of plane pointers whose first, second and fourth entries
    // are Y, U and V; format 1: raw data; other codes are ignored.
    virtual void onVideoData(int width, int height, void *data, int length, unsigned flag,
                             int format) = 0;
    // The toolkit camera reports its error value plus one, and 7 for a frame without pixels.
    virtual void onCameraError(int code) = 0;
    virtual void onRegisterResult(int result, const std::string &device) = 0;

protected:
    ~RVideoCaptureCallBack() = default;
};

} // namespace Zq
