/*
 * Chooses among up to three capture back-ends and forwards calls to the current one. The first
 * startCapture builds them through the maker and keeps those that initialise; a start that
 * succeeds sets m_current, which the other operations then use. A callback goes straight to the
 * current capturer and is not remembered here, so it must be set after a start and again after a
 * switch.
 */
#include "nativehelpers/quistal/ZQQuistalMgrImp.h"

#include "nativehelpers/quistal/TalvoxWgc.h"
#include "nativehelpers/quistal/ZQDesktopCapturerMaginfierObj.h"
#include "nativehelpers/quistal/ZQDesktopCapturerX11.h"

#include <new>

namespace VimoroRtc {

namespace {
std::unique_ptr<Talvox> systemCapturer(int key)
{
    switch (key) {
    case 1:
        return std::make_unique<TalvoxWgc>();
    case 2:
        return std::make_unique<ZQDesktopCapturerMaginfierObj>();
    case 3:
        return std::make_unique<ZQDesktopCapturerX11>();
    default:
        return nullptr;
    }
}
} // namespace

ZQQuistalMgrImp::ZQQuistalMgrImp()
    : ZQQuistalMgrImp(systemCapturer)
{}

ZQQuistalMgrImp::ZQQuistalMgrImp(Maker maker)
    : m_maker(std::move(maker))
{}

ZQQuistalMgrImp::~ZQQuistalMgrImp()
{
    Zq::RMutexLocker lock(m_lock);
    for (auto &c : m_capturers) {
        c.second->setCallBack(nullptr);
        c.second->stopCapture();
    }
    m_current = nullptr;
    m_capturers.clear();
}

void ZQQuistalMgrImp::makeCapturersLocked()
{
    for (int key = 1; key <= 3; ++key) {
        std::unique_ptr<Talvox> capturer = m_maker ? m_maker(key) : nullptr;
        if (capturer && capturer->initCapture() == 0)
            m_capturers[key] = std::move(capturer);
    }
    // Set even if no capturer initialised: back-ends that failed are not tried again.
    m_initialised = true;
}

Talvox *ZQQuistalMgrImp::current() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_current;
}

int ZQQuistalMgrImp::requestedType() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_requestedType;
}

bool ZQQuistalMgrImp::hasCapturer(int key) const
{
    Zq::RMutexLocker lock(m_lock);
    return m_capturers.count(key) != 0;
}

void ZQQuistalMgrImp::setCallBack(ZQCallBack *callback)
{
    Zq::RMutexLocker lock(m_lock);
    if (m_current)
        m_current->setCallBack(callback);
}

int ZQQuistalMgrImp::startCapture(int type, int kind, int fps, int reserved)
{
    Zq::RMutexLocker lock(m_lock);
    int result = -1;
    if (!m_initialised)
        makeCapturersLocked();
    m_requestedType = type;
    auto it = m_capturers.find(type);
    if (it == m_capturers.end())
        return -1; // no fall-back from a key without a capturer
    // The map is ordered by key, so a refused start moves on to higher keys only: with 1 and 3
    // present, a refusal by 1 tries 3, while a refusal by 3 returns its result.
    for (; it != m_capturers.end(); ++it) {
        result = it->second->startCapture(kind, fps, reserved);
        if (result == 0) {
            // The capturer that was current before goes quiet: two capturers must not feed
            // one callback, and a forgotten one would keep its timer running.
            if (m_current && m_current != it->second.get()) {
                m_current->setCallBack(nullptr);
                m_current->stopCapture();
            }
            m_current = it->second.get();
            return 0;
        }
    }
    return result;
}

int ZQQuistalMgrImp::stopCapture()
{
    Zq::RMutexLocker lock(m_lock);
    // A stop leaves m_current set, so captureFrame can still ask the same capturer for a frame
    // afterwards.
    return m_current ? m_current->stopCapture() : -1;
}

int ZQQuistalMgrImp::captureFrame()
{
    Zq::RMutexLocker lock(m_lock);
    return m_current ? m_current->captureFrame() : -1;
}

} // namespace VimoroRtc

extern "C" VimoroRtc::TalvoxMgr *createDesktopCaptureMgr()
{
    // Null when the allocation fails; otherwise the caller owns the manager.
    return new (std::nothrow) VimoroRtc::ZQQuistalMgrImp();
}
