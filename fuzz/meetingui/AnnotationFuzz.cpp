// libFuzzer target over the marks other participants draw on a shared
// screen: each line of the input is the body of the facade's mark message,
// published on the bus of an initialised facade, read by its subscriber into
// the annotation record and handed, as the share window does, to the
// receiving end of a sharer and of a viewer, which check the record against
// the terminal the transport named and draw it. A line that starts with '~'
// is handed over as sent by another terminal than the one it names (a peer
// writing marks in another's name): it must be refused, no mark added,
// replaced or removed. The marks of one input are cleared before the next.
#include "fuzz/support/FuzzScratch.h"
#include "meetingui/annotation/IShareMarkWindow.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RMarkAnnotation.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "rtcbusiness/meeting/facade/RMsgSubscriber.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QApplication>
#include <QByteArray>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using Zq::RDaveVOView::IShareMarkWindow;
using Zq::RDaveVOView::RMarkInfo;
using Zq::RDaveVOView::RShareMarkController;

namespace {

constexpr int kHost = 1;

class Window : public IShareMarkWindow
{
public:
    Window(int term, bool sharer)
        : term(term)
        , sharer(sharer)
        , marks(this)
    {}
    void sendMarkInfo(const RMarkInfo &) override {}
    int localTermId() const override { return term; }
    bool isLocalSharer() const override { return sharer; }
    bool mayClearAll(int t) const override { return t == kHost; }
    QRect shareScreenRect() const override { return QRect(0, 0, 1920, 1080); }
    void showErrorTips(const QString &, int) override {}

    const int term;
    const bool sharer;
    RShareMarkController marks;
};

// The share window's way: the facade's record, with the terminal the
// transport named, to each receiving end.
class Share : public rudvane::RScreenShareCallBack
{
public:
    void onAnnotationConfirm(const rudvane::RAnnotationInfo &info) override
    {
        const Zq::RDaveVOView::RMarkInfo record = Zq::RDaveVOView::fromAnnotationInfo(info);
        for (Window *w : windows) {
            if (!impostor) {
                w->marks.updateOtherMark(record, info.userId);
                continue;
            }
            const int before = w->marks.otherMarkCount();
            // Any terminal but the one the record names.
            const int sender = info.userId == kHost ? kHost + 1 : kHost;
            w->marks.updateOtherMark(record, sender);
            if (w->marks.otherMarkCount() != before)
                std::abort();
        }
    }
    Window *windows[2] = {nullptr, nullptr};
    // Whether the record being published comes from another terminal than
    // the one it names.
    bool impostor = false;
};

struct World
{
    World()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const std::string folder = fuzzsupport::scratchSubdir("program");
        qputenv("QUENLOR_APP_DIR", folder.c_str());
        static int argc = 1;
        static char name[] = "AnnotationFuzz";
        static char *argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        facade = createCorvendEngine();
        rudvane::RInitInfo info;
        info.appId = "app";
        info.domains = "http://127.0.0.1:1";
        info.logDir = folder;
        info.token = "fuzz-token";
        info.userId = 1001;
        if (!facade || !facade->init(info).bSuccess || !facade->getScreenShareMgr())
            std::abort();
        facade->getScreenShareMgr()->setCallBack(&share);
        sharer = new Window(7, true);
        viewer = new Window(8, false);
        sharer->marks.setShareUserId(7);
        sharer->marks.startMark();
        sharer->marks.setMarkAllowed(true);
        viewer->marks.beginMark(QRect(100, 100, 1280, 720), 8, -1);
        viewer->marks.setMarkAllowed(true);
        share.windows[0] = sharer;
        share.windows[1] = viewer;
    }
    QApplication *app = nullptr;
    rudvane::RRazUvodaEngine *facade = nullptr;
    Share share;
    Window *sharer = nullptr;
    Window *viewer = nullptr;
};

void publish(const char *data, std::size_t size)
{
    slothjson::RMessageResponse_t msg;
    msg.header.endpoint = Zq::RRtc::RTopic::kRoomStatesMark;
    msg.header.action = 1;
    msg.header.schema = 1;
    msg.result.code = 100;
    msg.data.assign(data, size);
    Zq::RRtc::RMessageSubscriberRegistry::instance().notifySubscribers(&msg);
}

World *world = nullptr;

} // namespace

// The application, the facade and the overlays are made before the first
// input, so that what they allocate once is not taken for that input's.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    world = new World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const char *data = reinterpret_cast<const char *>(bytes);
    std::size_t at = 0;
    while (at < size) {
        const void *nl = std::memchr(data + at, '\n', size - at);
        const std::size_t end = nl ? static_cast<const char *>(nl) - data : size;
        world->share.impostor = end > at && data[at] == '~';
        const std::size_t skip = world->share.impostor ? 1 : 0;
        publish(data + at + skip, end - at - skip);
        at = end + 1;
    }
    world->sharer->marks.clearMark();
    world->viewer->marks.clearMark();
    if (world->sharer->marks.otherMarkCount() != 0 || world->viewer->marks.otherMarkCount() != 0)
        std::abort();
    return 0;
}
