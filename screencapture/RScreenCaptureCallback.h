#pragma once

#include <QImage>

#include "qtcore/geometry/RRect.h"
#include "qtcore/views/RIView.h"

namespace Zq {

// The 40-byte bitmap information header of a frame from desktop duplication.
struct BITMAPINFOHEADER
{
    uint32_t biSize = 40;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 32;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};

// What a capture back-end calls back, on the thread on which it captures.
// Frame buffers belong to the back-end and are valid only during the call.
class RScreenCaptureCallback
{
public:
    virtual void OnCaptureComplete(const QImage &image) = 0;
    virtual void OnCaptureComplete(void *pdata, int w, int h, int size, HWND window) = 0;
    virtual void OnCaptureComplete(void *pdata, int w, int h, int size) = 0;
    virtual void OnCaptureComplete(uchar *pixels, BITMAPINFOHEADER *header) = 0;
    virtual void OnCaptureFailed(RRect rect, bool bChangedRelation) = 0;
    virtual ~RScreenCaptureCallback() = default;
};

} // namespace Zq
