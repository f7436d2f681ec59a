#pragma once

#include "quistal_export.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

// The one reader of the X display's root window: a rectangle of the screen
// read through the shared-memory extension, or with plain image reads where
// the extension or a segment cannot be used. Not thread-safe: one owner uses
// it at a time.
class QUISTAL_EXPORT ZQX11ShmReader
{
public:
    ZQX11ShmReader();
    ~ZQX11ShmReader();
    ZQX11ShmReader(const ZQX11ShmReader &) = delete;
    ZQX11ShmReader &operator=(const ZQX11ShmReader &) = delete;

    // Opens `display` (empty: $DISPLAY); false when it cannot be opened.
    bool open(const std::string &display);
    void close();
    bool isOpen() const;
    // The root window's current size; false when it cannot be asked.
    bool screenSize(int &width, int &height);
    // Reads the rectangle into `bgra` (width * height * 4 bytes, rows top
    // down, alpha 255). False when the rectangle leaves the screen or the
    // read fails; the buffer may then hold a partial picture.
    bool read(int x, int y, int width, int height, uint8_t *bgra);
    // Reads the rectangle into the shared-memory image and answers its
    // pixels where it can, without a copy: rows top down `stride` bytes
    // apart, 32 bits a pixel whose fourth byte the server leaves undefined
    // (opaque RGB). Valid until the next read or the close. Null when the
    // rectangle leaves the screen, the read fails or reads of that size go
    // without shared memory (read() then still works).
    const uint8_t *readShared(int x, int y, int width, int height, int &stride);
    // Makes the shared-memory image for reads of width x height ahead of
    // the first read; false when reads of that size go without it.
    bool prepare(int width, int height);
    // Whether reads of the prepared (or last read) size go through the
    // shared-memory extension.
    bool usesSharedMemory() const;

private:
    struct State;
    State *m_state = nullptr;
};

} // namespace VimoroRtc
