#include "render/RI420VideoFrame.h"

#include "platform/corelib/RLog.h"

#include <cerrno>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Zq {

namespace {

constexpr std::size_t kAlignment = 64;
constexpr std::uintptr_t kPage = 4096;

bool planeBytes(int stride, int rows, long long *out)
{
    const long long bytes = static_cast<long long>(stride) * rows;
    if (bytes <= 0 || bytes > std::numeric_limits<int>::max())
        return false;
    *out = bytes;
    return true;
}

// The bytes allocated for a plane of `bytes` (a multiple of kAlignment):
// whole pages, a page more than it needs, so that it can start anywhere in
// its first page.
std::size_t storageSize(std::size_t bytes)
{
    return (bytes + kPage - 1) / kPage * kPage + kPage;
}

// The address checker sees overruns of heap blocks, not of mappings of our
// own: its builds keep every plane on the heap.
#if defined(__SANITIZE_ADDRESS__)
#define ZQ_FRAME_ADDRESS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZQ_FRAME_ADDRESS_CHECKED 1
#endif
#endif

#if defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(ZQ_FRAME_ADDRESS_CHECKED)
constexpr std::size_t kHugePage = std::size_t(2) << 20;

// Gives back a range mapped here. At the system's limit on mappings an unmap
// that would split a mapping merged with a neighbour fails: its pages are
// then given back to the system all the same (advice that splits nothing)
// and only the address range stays reserved. False: the range stays mapped.
bool unmap(void *start, std::size_t bytes)
{
    if (munmap(start, bytes) == 0)
        return true;
    const int error = errno;
    madvise(start, bytes, MADV_DONTNEED);
    rtraceLog(4,
              "RI420VideoFrame: unmapping {0} bytes at {1} failed (errno {2}); its pages were "
              "given back, the range stays reserved",
              bytes, start, error);
    return false;
}

// A plane of a megabyte or more lies in whole huge pages when they waste
// little (an eighth at most; a 1080p luma plane fills one): the copy into it
// and the upload from it then need one translation entry where they needed
// five hundred, and a channel's two buffers in turn with their source no
// longer overflow the processor's translation cache, which made a 1080p copy
// into the buffer not written last a tenth slower than into the one that
// was. Returns the aligned room of `bytes` rounded to huge pages, with the
// range still mapped around it in *base and *mapped (more than the room
// where a trim failed: that range is then given back with the plane). Null:
// the plane takes ordinary storage.
std::uint8_t *mapHuge(std::size_t bytes, std::uint8_t **base, std::size_t *mapped)
{
    const std::size_t huge = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    if (bytes < kHugePage / 2 || huge - bytes > bytes / 8)
        return nullptr;
    // Mapped one huge page larger and trimmed to a huge page's boundary:
    // only an aligned range can be backed by huge pages.
    const std::size_t span = huge + kHugePage;
    void *const p = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t end = aligned + huge;
    std::uintptr_t first = aligned;
    std::uintptr_t last = end;
    if (aligned > start && !unmap(p, aligned - start))
        first = start;
    if (start + span > end && !unmap(reinterpret_cast<void *>(end), start + span - end))
        last = start + span;
    // Advice: where the kernel has no huge page to give, ordinary pages back
    // the range and the plane works as any other.
    madvise(reinterpret_cast<void *>(aligned), huge, MADV_HUGEPAGE);
    *base = reinterpret_cast<std::uint8_t *>(first);
    *mapped = last - first;
    return reinterpret_cast<std::uint8_t *>(aligned);
}

constexpr bool kHugePlanes = true;
#else
constexpr bool kHugePlanes = false;

std::uint8_t *mapHuge(std::size_t, std::uint8_t **, std::size_t *)
{
    return nullptr;
}

bool unmap(void *, std::size_t)
{
    return true;
}
#endif

} // namespace

RI420VideoFrame::RI420VideoFrame() = default;

bool RI420VideoFrame::largePlanesInHugePages()
{
    return kHugePlanes;
}

RI420VideoFrame::~RI420VideoFrame()
{
    for (Plane &p : m_planes)
        release(p);
}

void RI420VideoFrame::release(Plane &plane)
{
    // A mapping that could not be unmapped has given its pages back (see
    // unmap); the plane forgets it either way.
    if (plane.mapped)
        unmap(plane.storage, plane.storageBytes);
    else
        std::free(plane.storage);
    plane.storage = nullptr;
    plane.storageBytes = 0;
    plane.mapped = false;
}

bool RI420VideoFrame::checkDimensions(int width, int height, int strideY, int strideU, int strideV)
{
    if (width <= 0 || height <= 0)
        return false;
    const int cw = chromaSize(width);
    return strideY >= width && strideU >= cw && strideV >= cw;
}

bool RI420VideoFrame::grow(Plane &plane, int size, const std::uint8_t *source)
{
    if (size <= plane.allocated)
        return true;
    const std::size_t rounded =
        (static_cast<std::size_t>(size) + kAlignment - 1) / kAlignment * kAlignment;
    std::size_t bytes = storageSize(rounded);
    // The room the plane is placed in; storage and bytes are what is given
    // back with it (for a mapping, the room and any range a trim left).
    std::uint8_t *storage = nullptr;
    std::uint8_t *room = mapHuge(bytes, &storage, &bytes);
    const bool mapped = room != nullptr;
    if (!mapped)
        storage = room = static_cast<std::uint8_t *>(std::aligned_alloc(kPage, bytes));
    if (!storage)
        return false;
    const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(source);
    std::uint8_t *data = room + (from + kPage / 2) % kPage / kAlignment * kAlignment;
    if (plane.data && plane.used > 0)
        std::memcpy(data, plane.data, static_cast<std::size_t>(plane.used));
    release(plane);
    plane.storage = storage;
    plane.storageBytes = bytes;
    plane.mapped = mapped;
    plane.data = data;
    plane.allocated = static_cast<int>(rounded);
    return true;
}

bool RI420VideoFrame::overlapsStorage(const std::uint8_t *source, long long bytes) const
{
    const auto first = reinterpret_cast<std::uintptr_t>(source);
    const auto last = first + static_cast<std::uintptr_t>(bytes);
    for (const Plane &plane : m_planes) {
        if (!plane.storage)
            continue;
        // The whole allocation, the room before and after the plane with it.
        const auto begin = reinterpret_cast<std::uintptr_t>(plane.storage);
        const auto end = begin + plane.storageBytes;
        if (first < end && begin < last)
            return true;
    }
    return false;
}

int RI420VideoFrame::CreateEmptyFrame(int width, int height, int strideY, int strideU, int strideV)
{
    return sizePlanes(width, height, strideY, strideU, strideV, nullptr);
}

int RI420VideoFrame::sizePlanes(int width, int height, int strideY, int strideU, int strideV,
                                const std::uint8_t *const *sources)
{
    if (!checkDimensions(width, height, strideY, strideU, strideV))
        return -1;
    const int ch = chromaSize(height);
    long long sizes[kNumPlanes];
    if (!planeBytes(strideY, height, &sizes[0]) || !planeBytes(strideU, ch, &sizes[1]) ||
        !planeBytes(strideV, ch, &sizes[2]))
        return -1;
    const int strides[kNumPlanes] = {strideY, strideU, strideV};
    for (int i = 0; i < kNumPlanes; ++i) {
        if (!grow(m_planes[i], static_cast<int>(sizes[i]), sources ? sources[i] : nullptr))
            return -1;
    }
    for (int i = 0; i < kNumPlanes; ++i) {
        m_planes[i].used = static_cast<int>(sizes[i]);
        m_planes[i].stride = strides[i];
    }
    dropAdopted();
    m_width = width;
    m_height = height;
    return 0;
}

void RI420VideoFrame::dropAdopted()
{
    m_keeper.reset();
    for (int i = 0; i < kNumPlanes; ++i) {
        m_adopted[i] = nullptr;
        m_adoptedStride[i] = 0;
    }
}

int RI420VideoFrame::AdoptFrame(const std::uint8_t *y, const std::uint8_t *u, const std::uint8_t *v,
                                int width, int height, int strideY, int strideU, int strideV,
                                std::shared_ptr<const void> keeper)
{
    if (!keeper || !y || !u || !v || !checkDimensions(width, height, strideY, strideU, strideV))
        return -1;
    // Sizes that a copy from the planes could not count in an int are
    // refused, as for the store's own.
    const int ch = chromaSize(height);
    long long bytes = 0;
    if (!planeBytes(strideY, height, &bytes) || !planeBytes(strideU, ch, &bytes) ||
        !planeBytes(strideV, ch, &bytes))
        return -1;
    // The planes this store showed go only once the new ones are in place
    // (they may be the same planes).
    std::shared_ptr<const void> previous = std::move(m_keeper);
    m_keeper = std::move(keeper);
    m_adopted[kYPlane] = y;
    m_adopted[kUPlane] = u;
    m_adopted[kVPlane] = v;
    m_adoptedStride[kYPlane] = strideY;
    m_adoptedStride[kUPlane] = strideU;
    m_adoptedStride[kVPlane] = strideV;
    m_width = width;
    m_height = height;
    m_fullRange = false;
    return 0;
}

void RI420VideoFrame::ReleaseAdopted()
{
    if (!m_keeper)
        return;
    dropAdopted();
    m_width = 0;
    m_height = 0;
}

int RI420VideoFrame::CreateFrame(int sizeY, const std::uint8_t *y, int sizeU, const std::uint8_t *u,
                                 int sizeV, const std::uint8_t *v, int width, int height,
                                 int strideY, int strideU, int strideV)
{
    if (sizeY <= 0 || sizeU <= 0 || sizeV <= 0 || !y || !u || !v)
        return -1;
    if (!checkDimensions(width, height, strideY, strideU, strideV))
        return -1;
    // The source may be this store's adopted planes: they stay valid until
    // the copy is done, though the store lets go of them on its way.
    const std::shared_ptr<const void> adopted = m_keeper;
    const int cw = chromaSize(width);
    const int ch = chromaSize(height);
    // The bytes a row-by-row copy reads from each source plane.
    const long long needY = static_cast<long long>(strideY) * (height - 1) + width;
    const long long needU = static_cast<long long>(strideU) * (ch - 1) + cw;
    const long long needV = static_cast<long long>(strideV) * (ch - 1) + cw;
    if (sizeY < needY || sizeU < needU || sizeV < needV)
        return -1;
    // A source inside this frame's own storage would be freed when a plane
    // grows: build the picture in a frame of its own and take it over.
    const std::uint8_t *sources[kNumPlanes] = {y, u, v};
    const long long needs[kNumPlanes] = {needY, needU, needV};
    for (int i = 0; i < kNumPlanes; ++i) {
        if (!overlapsStorage(sources[i], needs[i]))
            continue;
        RI420VideoFrame built;
        if (built.CreateFrame(sizeY, y, sizeU, u, sizeV, v, width, height, strideY, strideU,
                              strideV) != 0)
            return -1;
        for (int p = 0; p < kNumPlanes; ++p)
            std::swap(m_planes[p], built.m_planes[p]);
        dropAdopted();
        m_width = width;
        m_height = height;
        return 0;
    }
    if (sizePlanes(width, height, strideY, strideU, strideV, sources) != 0)
        return -1;
    // The planes keep the source's strides: each is one run of bytes, copied
    // in one piece (the rows' padding with them), which a large copy does
    // faster than row by row.
    for (int i = 0; i < kNumPlanes; ++i)
        std::memcpy(m_planes[i].data, sources[i], static_cast<std::size_t>(needs[i]));
    return 0;
}

int RI420VideoFrame::CopyFrame(const RI420VideoFrame &other)
{
    if (&other == this)
        return 0;
    if (other.IsZeroSize())
        return -1;
    const int ch = chromaSize(other.m_height);
    const int cw = chromaSize(other.m_width);
    const int strideY = other.stride(kYPlane);
    const int strideU = other.stride(kUPlane);
    const int strideV = other.stride(kVPlane);
    // Adopted planes are known to cover the rows only (no padding past the
    // last row's samples).
    const int needY =
        other.m_keeper ? strideY * (other.m_height - 1) + other.m_width : other.m_planes[0].used;
    const int needU = other.m_keeper ? strideU * (ch - 1) + cw : strideU * ch;
    const int needV = other.m_keeper ? strideV * (ch - 1) + cw : strideV * ch;
    if (CreateFrame(needY, other.buffer(kYPlane), needU, other.buffer(kUPlane), needV,
                    other.buffer(kVPlane), other.m_width, other.m_height, strideY, strideU,
                    strideV) != 0)
        return -1;
    m_fullRange = other.m_fullRange;
    m_timestamp = other.m_timestamp;
    return 0;
}

void RI420VideoFrame::SwapFrame(RI420VideoFrame *other)
{
    if (!other || other == this)
        return;
    for (int i = 0; i < kNumPlanes; ++i) {
        std::swap(m_planes[i], other->m_planes[i]);
        std::swap(m_adopted[i], other->m_adopted[i]);
        std::swap(m_adoptedStride[i], other->m_adoptedStride[i]);
    }
    std::swap(m_keeper, other->m_keeper);
    std::swap(m_width, other->m_width);
    std::swap(m_height, other->m_height);
    std::swap(m_fullRange, other->m_fullRange);
    std::swap(m_timestamp, other->m_timestamp);
}

std::uint8_t *RI420VideoFrame::buffer(PlaneType plane)
{
    if (plane < kYPlane || plane >= kNumPlanes)
        return nullptr;
    // Adopted samples are read only (see AdoptFrame); the type is the one
    // the store's own planes have always been handed out as.
    if (m_keeper)
        return const_cast<std::uint8_t *>(m_adopted[plane]);
    return m_planes[plane].data;
}

const std::uint8_t *RI420VideoFrame::buffer(PlaneType plane) const
{
    if (plane < kYPlane || plane >= kNumPlanes)
        return nullptr;
    if (m_keeper)
        return m_adopted[plane];
    return m_planes[plane].data;
}

int RI420VideoFrame::stride(PlaneType plane) const
{
    if (plane < kYPlane || plane >= kNumPlanes)
        return 0;
    if (m_keeper)
        return m_adoptedStride[plane];
    return m_planes[plane].stride;
}

int RI420VideoFrame::allocated_size(PlaneType plane) const
{
    if (plane < kYPlane || plane >= kNumPlanes)
        return 0;
    return m_planes[plane].allocated;
}

bool RI420VideoFrame::IsZeroSize() const
{
    return m_width == 0 || m_height == 0 || !buffer(kYPlane);
}

} // namespace Zq
