// The own camera's picture in a meeting, from the capture sink through the
// real engine and the RTC library to the render presenter: every captured
// picture reaches the presenter once, as the local picture of the own
// video. (The media library's own preview of what it sends is not a second
// copy of it.) Over the loopback call, with a synthetic camera whose every
// picture differs from the one before.
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "platform/corelib/RMutex.h"
#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "render/RAbstractRenderCallback.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "testsupport/GtestWait.h"
#include "testsupport/LoopbackMeeting.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Counts each picture it is handed by its first row (the synthetic
// camera's bar and shade move with every picture).
class PictureCounter : public Zq::RAbstractRenderCallback
{
public:
    int renderFrame(Zq::RRenderFrame *) override { return 0; }
    int renderFrame(Zq::RRenderFrame &) override { return 0; }
    int renderFrame(const unsigned char *y, const unsigned char *, const unsigned char *, int width,
                    int) override
    {
        const std::string row(reinterpret_cast<const char *>(y), std::size_t(width));
        Zq::RMutexLocker lock(m_lock);
        ++m_times[row];
        return 0;
    }
    // How many different pictures came, and how many of them came more than
    // once.
    std::pair<int, int> tally() const
    {
        Zq::RMutexLocker lock(m_lock);
        int repeated = 0;
        for (const auto &entry : m_times)
            repeated += entry.second > 1;
        return {int(m_times.size()), repeated};
    }

private:
    mutable Zq::RMutex m_lock;
    std::map<std::string, int> m_times ZQ_GUARDED_BY(m_lock);
};

} // namespace

TEST(OwnCameraRender, EveryPictureOfTheOwnCameraReachesThePresenterOnce)
{
    galmerinmodule::GalmerinSyntheticCameras::set({{"cam-x", "Camera X"}});
    struct Cameras
    {
        ~Cameras() { galmerinmodule::GalmerinSyntheticCameras::reset(); }
    } cameras;
    testsupport::LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(R"({"*": {"entry": "admit", "peers": []}})");
    Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = meeting.open({});
    ASSERT_TRUE(engine->initialize(meeting.configuration()));
    meeting.joinRoom();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return meeting.answers.answered > 0; }, testsupport::kWaitLimitMs));
    ASSERT_EQ(meeting.answers.joined, 1);

    Zq::RDaveVOPresenter::RRenderBusiness *render = engine->presenters()->render();
    PictureCounter counter;
    render->addPreviewRender(&counter);
    ASSERT_NE(engine->param()->videoStreamMgr, nullptr);
    ASSERT_TRUE(engine->param()->videoStreamMgr->unmuteVideo(0).bSuccess);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return counter.tally().first >= 30; }, testsupport::kWaitLimitMs))
        << "the own camera's pictures did not reach the presenter";
    // No picture is delivered once the sink is taken off.
    render->removePreviewRender(&counter);
    const std::pair<int, int> tally = counter.tally();
    EXPECT_EQ(tally.second, 0) << tally.second << " of " << tally.first
                               << " pictures reached the presenter more than once";

    engine->leaveRoom();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return meeting.answers.left > 0; }, testsupport::kWaitLimitMs));
}
