#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "dorvash_export.h"

namespace Zq {

// The plane store beneath a render frame: one I420 picture (a full-size luma
// plane and two chroma planes of ceil(width/2) x ceil(height/2) samples) with
// the stride of each plane. Buffers are 64-byte aligned, grow when a larger
// size is needed and never shrink, so pictures of one size reuse them. A
// plane that grows for a copy starts half a page from where its source starts
// in its page: a copy whose loads fall at the page offsets of its own recent
// stores waits on them (the processor tells them apart by the low twelve
// address bits only), which made a 1080p copy from the usual buffers, which
// start just past a page, a tenth slower. A plane of a megabyte or more that
// fills most of its huge pages (a 1080p luma plane, every plane of 4K) lies in
// huge pages where the system gives them (mapHuge in the source).
// A store can instead show planes it does not own (AdoptFrame): they stay
// valid for as long as their keeper is held, and the store holds it until it
// gets another picture, is swapped, released or destroyed; its own planes
// stay allocated meanwhile for the next copy.
// Status results: 0 success, -1 failure (the store is then unchanged).
class DORVASH_EXPORT RI420VideoFrame
{
public:
    enum PlaneType : int { kYPlane = 0, kUPlane = 1, kVPlane = 2, kNumPlanes = 3 };

    RI420VideoFrame();
    ~RI420VideoFrame();
    RI420VideoFrame(const RI420VideoFrame &) = delete;
    RI420VideoFrame &operator=(const RI420VideoFrame &) = delete;

    // Sizes the planes for a picture; sample values are not cleared.
    int CreateEmptyFrame(int width, int height, int strideY, int strideU, int strideV);
    // Copies three planes laid out with the given strides. Each size must
    // cover the rows the copy reads (stride x (rows - 1) + row width), so a
    // caller's wrong size can never make it read or write past a plane.
    int CreateFrame(int sizeY, const std::uint8_t *y, int sizeU, const std::uint8_t *u, int sizeV,
                    const std::uint8_t *v, int width, int height, int strideY, int strideU,
                    int strideV);
    // Shows another owner's planes without copying them, holding `keeper`
    // (which keeps them valid and unchanged) for as long as it shows them.
    // Their samples are read only: write into a store only after giving it
    // a picture of its own (CreateEmptyFrame, CreateFrame, CopyFrame). A
    // null keeper or plane, or strides shorter than a row, fails.
    int AdoptFrame(const std::uint8_t *y, const std::uint8_t *u, const std::uint8_t *v, int width,
                   int height, int strideY, int strideU, int strideV,
                   std::shared_ptr<const void> keeper);
    // Whether the picture is another owner's planes (AdoptFrame).
    bool IsAdopted() const { return m_keeper != nullptr; }
    // Lets go of adopted planes, leaving no picture; nothing otherwise.
    void ReleaseAdopted();
    // Deep copy of another store; -1 when that one holds no picture.
    int CopyFrame(const RI420VideoFrame &other);
    // Exchanges everything with another store; copies nothing.
    void SwapFrame(RI420VideoFrame *other);

    // First byte of a plane; null for another plane value or before any picture.
    std::uint8_t *buffer(PlaneType plane);
    const std::uint8_t *buffer(PlaneType plane) const;
    int stride(PlaneType plane) const;
    // Bytes allocated for a plane of the store's own (an adopted picture's
    // are not counted).
    int allocated_size(PlaneType plane) const;
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool IsZeroSize() const;

    // Whether the samples use the full 0-255 range; pictures are limited range
    // (luma 16-235) unless their producer says otherwise.
    bool fullRange() const { return m_fullRange; }
    void setFullRange(bool full) { m_fullRange = full; }

    std::int64_t timestamp() const { return m_timestamp; }
    void set_timestamp(std::int64_t t) { m_timestamp = t; }

    // Whether this build places large planes in huge pages (Linux, outside
    // the address checker's builds), for tests and tools.
    static bool largePlanesInHugePages();

    // Chroma sample count along a side of the given length.
    static int chromaSize(int length) { return (length + 1) / 2; }

private:
    struct Plane
    {
        // What was allocated (freed with the plane), and the plane's first
        // byte inside it.
        std::uint8_t *storage = nullptr;
        std::size_t storageBytes = 0;
        // Whether storage is a mapping of its own (unmapped, not freed).
        bool mapped = false;
        std::uint8_t *data = nullptr;
        // Bytes from data on.
        int allocated = 0;
        int used = 0;
        int stride = 0;
    };

    // CreateEmptyFrame, with each plane that must grow placed against its
    // source (sources null: none known).
    int sizePlanes(int width, int height, int strideY, int strideU, int strideV,
                   const std::uint8_t *const *sources);
    static bool checkDimensions(int width, int height, int strideY, int strideU, int strideV);
    // Room for size bytes, placed against source (null: none known).
    static bool grow(Plane &plane, int size, const std::uint8_t *source);
    static void release(Plane &plane);
    // Whether [source, source + bytes) lies in any plane's storage.
    bool overlapsStorage(const std::uint8_t *source, long long bytes) const;

    // Forgets adopted planes (the caller holds the keeper where it still
    // reads them).
    void dropAdopted();

    Plane m_planes[kNumPlanes];
    // The adopted picture's planes and strides, valid while m_keeper is set.
    const std::uint8_t *m_adopted[kNumPlanes] = {};
    int m_adoptedStride[kNumPlanes] = {};
    std::shared_ptr<const void> m_keeper;
    int m_width = 0;
    int m_height = 0;
    bool m_fullRange = false;
    std::int64_t m_timestamp = 0;
};

} // namespace Zq
