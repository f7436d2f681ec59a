// The RTC library speaks the meeting's language: the language Jolvern's
// start chose and kept for the run (from the program folder's settings)
// reaches the library when the host initialises the meeting engine, so its
// own texts (error descriptions, the dial-out capabilities) read alike.
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "programs/meeting/tests/ShownMeeting.h"
#include "qtcore/helpers/UiHelpers.h"
#include "rtcbusiness/enginebridge/RRtcPluginMgr.h"
#include "testsupport/LoopbackMeeting.h"

#include <QDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(JolvernLanguage, TheLibraryTakesTheLanguageOfTheRun)
{
    struct Case
    {
        const char *stored;
        bool english;
    };
    // Each run turns the library to the other language first.
    const Case cases[] = {{"en_CN", true}, {"zh_CN", false}, {"en_CN", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        testsupport::LoopbackMeeting meeting;
        ASSERT_TRUE(meeting.dir.isValid());
        meeting.stage(meetingtest::kAdaAndBo);
        ASSERT_TRUE(QDir(meeting.dir.path()).mkpath(QStringLiteral("config")));
        std::ofstream(meeting.dir.filePath(QStringLiteral("config/davevo.ini")).toStdString())
            << "[Language]\ncurrentLanguage=" << c.stored << "\n";
        // As main() keeps the language it chose for the run.
        Wendrill::pinProgramLanguage();
        Zq::RRtc::RRtcPluginMgr::instance()->setLanguageEnglish(!c.english);
        Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = meeting.open({});
        ASSERT_NE(engine, nullptr);
        ASSERT_TRUE(engine->initialize(meeting.configuration()));
        EXPECT_EQ(Zq::RRtc::RRtcPluginMgr::instance()->languageEnglish(), c.english);
        meeting.close();
    }
}

} // namespace
