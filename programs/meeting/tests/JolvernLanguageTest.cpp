// The RTC library speaks the meeting's language: the language Jolvern's
// start chose and kept for the run (from the program folder's settings)
// reaches the library when the host initialises the meeting engine, so its
// own texts (error descriptions, the dial-out capabilities) read alike.
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "programs/meeting/JolvernProgram.h"
#include "programs/meeting/tests/ShownMeeting.h"
#include "qtcore/helpers/UiHelpers.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "testsupport/LoopbackMeeting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// The toolkit's own translations of the run's language come with the
// program's: a file named for the language, else for its BCP 47 name; none
// of another language. (The program's Chinese catalogue stands in for the
// toolkit's here: what counts is that it is found and installed.)
TEST(JolvernLanguage, TheToolkitsTranslationsOfTheLanguageAreInstalled)
{
    const char *const context = "Zq::RDaveVOPresenter::RAudioBusiness";
    const char *const source = "The host has shut up your microphone";
    const QString chinese = QStringLiteral("主持人已关闭您的麦克风");
    const QString catalogue =
        QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + "/translations/Mivarex_zh.qm";
    ASSERT_TRUE(QFile::exists(catalogue)) << catalogue.toStdString();
    struct Case
    {
        const char *file;
        const char *language;
        int installed;
    };
    const Case cases[] = {
        {"qtbase_zh_CN.qm", "zh_CN", 1},
        {"qtbase_zh.qm", "zh_CN", 1},
        {"qtbase_en.qm", "zh_CN", 0},
        {"qtbase_zh_CN.qm", "en_CN", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.language);
        QTemporaryDir qtFolder;
        ASSERT_TRUE(qtFolder.isValid());
        ASSERT_TRUE(QFile::copy(catalogue, qtFolder.filePath(QString::fromLatin1(c.file))));
        QObject owner;
        EXPECT_EQ(JolvernProgram::installToolkitTranslations(
                      qtFolder.path(), QString::fromLatin1(c.language), &owner),
                  c.installed);
        EXPECT_EQ(QCoreApplication::translate(context, source) == chinese, c.installed == 1);
    }
    // Gone with their owner.
    EXPECT_EQ(QCoreApplication::translate(context, source), QString::fromLatin1(source));
}

} // namespace
