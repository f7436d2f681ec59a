// The share presenter between the share window's marks and the share
// manager: finished records leave through the manager, and the records the
// manager reports on its own thread reach the window on the GUI thread.
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "meetingui/presenters/tests/CaptureFakes.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "rtcbusiness/facade/RScreenShareCallBack.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <thread>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class MarkShare : public FakeShare
{
public:
    rudvane::RResult sendAnnotation(const rudvane::RAnnotationInfo &info) override
    {
        sent.push_back(info);
        return {};
    }
    void setCallBack(rudvane::RScreenShareCallBack *callBack) override { reports = callBack; }
    rudvane::RScreenShareCallBack *getCallBack() override { return reports; }
    rudvane::RScreenShareCallBack *reports = nullptr;
    std::vector<rudvane::RAnnotationInfo> sent;
};

class MarkWindow : public FakeShareControlView
{
public:
    void updateOtherMark(const rudvane::RAnnotationInfo &info) override
    {
        onGui = QThread::currentThread() == QCoreApplication::instance()->thread();
        received.push_back(info);
    }
    std::vector<rudvane::RAnnotationInfo> received;
    bool onGui = false;
};

TEST(SharePresenterMarks, RecordsGoOutThroughTheManagerAndComeBackToTheWindow)
{
    MarkShare share;
    MarkWindow window;
    auto param = std::make_shared<Param>();
    param->screenShareMgr = &share;
    param->shareControlView = &window;
    PelmarkShareBusiness presenter;
    FakeCapture capture;
    presenter.setCapture(capture.make());
    presenter.init(param);
    ASSERT_NE(share.reports, nullptr);

    rudvane::RAnnotationInfo out;
    out.userId = 5001;
    out.operateType = 1;
    out.labelType = 3;
    out.leftUpX = 12.5f;
    out.resolutionX = 1280;
    window.signal_sendMarkInfo(out);
    ASSERT_EQ(share.sent.size(), 1u);
    EXPECT_EQ(share.sent[0].userId, 5001);
    EXPECT_EQ(share.sent[0].labelType, 3);
    EXPECT_FLOAT_EQ(share.sent[0].leftUpX, 12.5f);
    EXPECT_EQ(share.sent[0].resolutionX, 1280);

    // Reported on the share manager's thread.
    rudvane::RAnnotationInfo in;
    in.userId = 9001;
    in.operateType = 2;
    std::thread manager([&] { share.reports->onAnnotationConfirm(in); });
    manager.join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.received.empty(); }, 30000));
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].userId, 9001);
    EXPECT_EQ(window.received[0].operateType, 2);
    EXPECT_TRUE(window.onGui);
}

} // namespace
