// The facade's video watermark query over the real hub and cache: the
// company's setting as the service's answer left it, each column given as
// the place the service listed it at.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "messages/RVideoWaterMarkInfo_t.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

using namespace facadetest;

namespace {

Zq::RRtc::RRazUvodaCache *hubCache()
{
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

} // namespace

// Every column lands in its own field, the custom column apart from its
// text; a setting the company turned off reads as off with its columns.
TEST_F(FacadeTest, VideoWaterMarkFollowsTheServicesAnswer)
{
    ASSERT_NE(hubCache(), nullptr);
    slothjson::RVideoWaterMarkInfo_t answer;
    slothjson::RWaterMarkDetails_t &d = answer.watermarkinfo.watermarkdetails;
    d.user_nickname = "0";
    d.user_account = "1";
    d.user_phone = "2";
    d.user_email = "3";
    d.conf_subject = "4";
    d.conf_name = "5";
    d.current_date = "6";
    d.user_customize = "7";
    d.user_customize_text = "内部会议 internal";

    struct Case
    {
        int isEnable;
        bool enabled;
    };
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.isEnable);
        answer.watermarkinfo.isEnable = c.isEnable;
        hubCache()->updateWaterMarkInfoRsp(answer);
        rudvane::RVideoWaterMarkInfo info;
        info.isEnable = !c.enabled;
        const rudvane::RResult r = facade->getRoomControlMgr()->getVideoWaterMarkInfo(info);
        EXPECT_TRUE(r.bSuccess);
        EXPECT_EQ(info.isEnable, c.enabled);
        EXPECT_EQ(info.userNickname, "0");
        EXPECT_EQ(info.userAccount, "1");
        EXPECT_EQ(info.userPhone, "2");
        EXPECT_EQ(info.userEmail, "3");
        EXPECT_EQ(info.confSubject, "4");
        EXPECT_EQ(info.confName, "5");
        EXPECT_EQ(info.currentDate, "6");
        EXPECT_EQ(info.custom, "7");
        EXPECT_EQ(info.customText, "内部会议 internal");
    }
}

// Columns the service did not list stay empty: only the listed ones get a
// place, so the window composes only those.
TEST_F(FacadeTest, VideoWaterMarkLeavesUnlistedColumnsEmpty)
{
    ASSERT_NE(hubCache(), nullptr);
    slothjson::RVideoWaterMarkInfo_t answer;
    answer.watermarkinfo.isEnable = 1;
    answer.watermarkinfo.watermarkdetails.conf_name = "0";
    answer.watermarkinfo.watermarkdetails.user_phone = "1";
    hubCache()->updateWaterMarkInfoRsp(answer);
    rudvane::RVideoWaterMarkInfo info;
    info.userNickname = "stale";
    ASSERT_TRUE(facade->getRoomControlMgr()->getVideoWaterMarkInfo(info).bSuccess);
    EXPECT_TRUE(info.isEnable);
    EXPECT_EQ(info.confName, "0");
    EXPECT_EQ(info.userPhone, "1");
    for (const std::string *empty :
         {&info.userNickname, &info.userAccount, &info.userEmail, &info.confSubject,
          &info.currentDate, &info.custom, &info.customText})
        EXPECT_EQ(*empty, "");
}
