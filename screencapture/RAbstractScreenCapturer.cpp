/*
 * Keeps the callback that a capture back-end reports to behind a lock, so it can be set or cleared
 * on one thread while another reads it. The other operations get defaults that do nothing, and a
 * back-end overrides those it supports.
 */
#include "screencapture/RAbstractScreenCapturer.h"

namespace Zq {

RAbstractScreenCapturer::RAbstractScreenCapturer() = default;
RAbstractScreenCapturer::~RAbstractScreenCapturer() = default;

void RAbstractScreenCapturer::registerCaptureCallback(RScreenCaptureCallback *callback)
{
    Zq::RMutexLocker lock(m_callbackLock);
    m_callback = callback;
}

void RAbstractScreenCapturer::deregisterCaptureCallback()
{
    Zq::RMutexLocker lock(m_callbackLock);
    m_callback = nullptr;
}

RScreenCaptureCallback *RAbstractScreenCapturer::callback() const
{
    Zq::RMutexLocker lock(m_callbackLock);
    // The lock ends with the return: callers get a copy of the pointer, null when none is
    // registered.
    return m_callback;
}

bool RAbstractScreenCapturer::Init()
{
    return true;
}

void RAbstractScreenCapturer::release() {}
void RAbstractScreenCapturer::appendExcludedWindow(unsigned int) {}
void RAbstractScreenCapturer::removeExcludedWindow(unsigned int) {}
void RAbstractScreenCapturer::setCaptureRect(RRect) {}
void RAbstractScreenCapturer::setScreenIndex(int) {}
void RAbstractScreenCapturer::setIsSaveToFile(bool) {}

} // namespace Zq
