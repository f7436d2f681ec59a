#include "nativehelpers/quistal/TalvoxWgc.h"

#include <dlfcn.h>

namespace VimoroRtc {

TalvoxWgc::TalvoxWgc()
    : TalvoxWgc(defaultLibraryPath())
{}

TalvoxWgc::TalvoxWgc(std::string libraryPath)
    : m_libraryPath(std::move(libraryPath))
{}

TalvoxWgc::~TalvoxWgc()
{
    if (m_capturer) {
        m_capturer->SetCallback(nullptr);
        m_capturer->StopCapture();
        m_capturer->Delete();
    }
}

std::string TalvoxWgc::defaultLibraryPath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&TalvoxWgc::defaultLibraryPath), &info) || !info.dli_fname)
        return "liborbenti.so";
    const std::string self = info.dli_fname;
    const size_t slash = self.rfind('/');
    return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) +
           "/liborbenti.so";
}

int TalvoxWgc::initCapture()
{
    if (m_capturer)
        return 0;
    // The library and its factory answering is the whole test of whether the module works.
    // Once opened it stays mapped (RTLD_NODELETE): its logging and static state are made when
    // it loads, and unmapping them under a refusing factory would strand what they hold.
    void *library = m_library
                        ? m_library
                        : dlopen(m_libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library)
        return -1;
    auto factory = reinterpret_cast<wgccapturemodule::CreateScreenCaptureWGCFactoryFn>(
        dlsym(library, wgccapturemodule::kFactoryName));
    wgccapturemodule::ScreenCapture *capturer = factory ? factory() : nullptr;
    if (!capturer) {
        if (!m_library)
            dlclose(library);
        return -1;
    }
    m_library = library;
    m_capturer = capturer;
    m_capturer->SetCallback(this);
    return 0;
}

int TalvoxWgc::startCapture(int kind, int fps, int)
{
    if (!m_capturer)
        return -1;
    m_capturer->setCaptureFps(fps);
    m_capturer->setCapturedType(static_cast<wgccapturemodule::eCaptureType>(kind));
    m_capturer->setScreenName("WhiteBoard");
    m_failed.store(false);
    m_capturer->StartCapture();
    // The module reports a start it could not make through OnCaptureFailed, during the call.
    return !m_failed.load() && m_capturer->isCapturing() ? 0 : -1;
}

int TalvoxWgc::stopCapture()
{
    if (!m_capturer)
        return -1;
    m_capturer->StopCapture();
    return 0;
}

bool TalvoxWgc::isCapturing()
{
    return m_capturer && m_capturer->isCapturing();
}

void TalvoxWgc::setCallBack(TalvoxMgr::ZQCallBack *callback)
{
    Zq::RMutexLocker lock(m_lock);
    m_callback = callback;
}

void TalvoxWgc::OnCaptureComplete(void *data, int width, int height, int size,
                                  wgccapturemodule::HWND)
{
    Zq::RMutexLocker lock(m_lock);
    if (m_callback)
        m_callback->onFrame(data, width, height, size);
}

void TalvoxWgc::OnCaptureComplete(void *data, int width, int height, int size)
{
    Zq::RMutexLocker lock(m_lock);
    if (m_callback)
        m_callback->onFrame(data, width, height, size);
}

void TalvoxWgc::OnCaptureFailed(wgccapturemodule::RECT, bool)
{
    m_failed.store(true);
}

} // namespace VimoroRtc
