/*
 * Implements the screen source interface around a single working call, which hands out the
 * external screen source. That source keeps no state but the SDK object's pointer: its on/off flag
 * lives in the SDK object's data, where the capture callback reads it for each frame.
 */
#pragma once

#include "gostrev_export.h"
#include "rtcenginesdk/ZQScreenSourceManager.h"

#include <memory>

namespace VimoroRtc {

class ZentrolImp;

class GOSTREV_EXPORT RudvaneExternalScreenSourceImp : public RudvaneExternalScreenSource
{
public:
    explicit RudvaneExternalScreenSourceImp(ZentrolImp *owner)
        : m_owner(owner)
    {}
    int32_t setEnabled(int32_t enabled) override;
    int32_t putFrame(uint8_t *data, int32_t length, ZQMediaFormat *format) override;

private:
    // Not owned and fixed for life. Both methods check it for null and then answer 0.
    ZentrolImp *const m_owner;
};

// Offers nothing but the one external screen source.
class GOSTREV_EXPORT ZQScreenSourceManagerImp : public ZQScreenSourceManager
{
public:
    // Builds the source at once, so getExternalScreenSource gives the same non-null pointer on
    // every call.
    explicit ZQScreenSourceManagerImp(ZentrolImp *owner);
    void reserved00(int32_t, int32_t) override {}
    void reserved01(int32_t, int32_t) override {}
    int32_t reserved02(int32_t) override { return -9; }
    int32_t reserved03(int32_t) override { return -9; }
    int32_t reserved04(int32_t) override { return -9; }
    int32_t reserved05(int32_t) override { return -9; }
    int32_t reserved06(int32_t, int32_t) override { return -9; }
    int32_t reserved07(int32_t) override { return -9; }
    int32_t reserved08() override { return -9; }
    int32_t reserved09(int32_t) override { return -9; }
    int32_t reserved10(int32_t, int32_t) override { return -9; }
    int32_t reserved11(int32_t, int32_t) override { return -9; }
    int32_t reserved12(int32_t, int32_t) override { return -9; }
    int32_t reserved13(int32_t, int32_t) override { return -9; }
    int32_t reserved14(int32_t) override { return -9; }
    int32_t reserved15(int32_t) override { return -9; }
    int32_t reserved16(int32_t) override { return -9; }
    int32_t reserved17(int32_t) override { return -9; }
    // The manager keeps ownership: the caller must not delete the pointer or use it after the
    // manager is gone.
    RudvaneExternalScreenSource *getExternalScreenSource() override { return m_source.get(); }

private:
    std::unique_ptr<RudvaneExternalScreenSourceImp> m_source;
};

} // namespace VimoroRtc
