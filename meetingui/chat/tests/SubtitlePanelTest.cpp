// Live subtitles: the component's panel over messages of utterances, the
// two-row limit, the silence that clears it, the conference check, and the
// permission table of who may switch subtitles on and see lines.
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RealTimeSubTitleWgt.h"
#include "meetingui/chat/RealTimeSubtitleLimitWgt.h"
#include "meetingui/chat/realtimeItem.h"
#include "platform/guikit/RGraphicButton.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Zq::RDaveVOView::RRealtimesubtitleComponent;

namespace {

// Feeds JSON messages, clicks and role changes to the subtitle component and checks the lines in
// its panel, the tips and the values it sends out. The fixture plays the meeting: the component
// asks it for the role, the connection and the ids through callbacks, so a test changes the
// situation by setting a flag. What the component emits is collected in tips, trans and limits,
// which tests clear before the step they look at. Time is played as well, by calling the timeout
// slot instead of waiting.
QString message(const QString &speech, const QVariant &final = QVariant(),
                const QString &name = "Ann", const QVariant &conf = QVariant())
{
    QJsonObject o;
    o["speech"] = speech;
    o["tername"] = name;
    // An invalid QVariant leaves the field out altogether, which is a different case from sending
    // false or an empty string.
    if (final.isValid())
        o["isFinal"] = final.toBool();
    // The variant's type carries over into the JSON: a string stays a string and a double becomes
    // a number.
    if (conf.isValid())
        o["confid_str"] = QJsonValue::fromVariant(conf);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The callbacks capture this and read the flags when they are called, so changing chair, coHost or
// reconnecting takes effect at once. The component itself is not told; a test that needs it to
// react must also call one of its methods.
class Subtitles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        RRealtimesubtitleComponent::MeetingFacts facts;
        facts.isReconnecting = [this] { return reconnecting; };
        facts.isCoHost = [this] { return coHost; };
        // The id that stands for ourselves: onChairTransfer(5001) hands the chair to this user,
        // any other id to someone else.
        facts.localUserId = [] { return 5001; };
        facts.confId = [] { return std::string("900000000001"); };
        component.setMeetingFacts(facts);
        // The role comes back through the reference argument; the signal has no return value to
        // read.
        component.signal_getIsChair.connect([this](bool &answer) { answer = chair; });
        component.signal_showTip.connect([this](std::string t) { tips.push_back(t); });
        component.signal_setTransEnable.connect([this](int v) { trans.push_back(v); });
        component.signal_setRealTimeSubTitleLimit.connect([this](int v) { limits.push_back(v); });
        bar = new QWidget(&main);
        ASSERT_NE(component.getHomePageButton(bar), nullptr);
        // Later tests read the more button, so setup stops here if it was not made.
        ASSERT_NE(component.getMoreHomePageButton(bar), nullptr);
    }
    // Switched on by the button, as the chair.
    void switchOn()
    {
        // The chair may switch on under either limit, so the role is borrowed for the click and
        // then put back. A test can thus have subtitles on while its own role would not allow
        // that.
        const bool was = chair;
        chair = true;
        component.onSubTitleButtonClicked();
        chair = was;
        ASSERT_TRUE(component.isSubTitleOpen());
    }
    QStringList texts() const
    {
        QStringList out;
        for (realtimeItem *line : component.panel()->lines())
            out << line->text();
        return out;
    }

    QTemporaryDir dir;
    bool reconnecting = false, chair = false, coHost = false;
    std::vector<std::string> tips;
    std::vector<int> trans, limits;
    QWidget main;
    QWidget *bar = nullptr;
    // Declared last and so destroyed first, while the flags, the vectors and the main widget that
    // its callbacks and buttons use are still alive.
    RRealtimesubtitleComponent component;
};

} // namespace

TEST_F(Subtitles, UtterancesFillLinesAndAtMostTwoRowsShow)
{
    chair = true;
    switchOn();
    // The steps build on one panel. "hello" replaces "he", even under another name, because that
    // line is still open. "hello all" is final and closes it, so "next" starts a second line. An
    // empty speech still makes a line, while an array or broken JSON changes nothing.
    struct Step
    {
        QString json;
        QStringList lines;
    } steps[] = {
        {message("he", false), {"he"}},
        {message("hello", false, "Someone else"), {"hello"}},
        {message("hello all", true), {"hello all"}},
        {message("next"), {"hello all", "next"}}, // no isFinal: stays open
        {message("next one", true), {"hello all", "next one"}},
        {message("third", true), {"next one", "third"}}, // the oldest goes
        {message("", true), {"third", ""}},
        {"[1,2]", {"third", ""}},
        {"not json", {"third", ""}},
    };
    for (const Step &s : steps) {
        component.insertSubtitle(s.json);
        // No event loop runs here, so deletions put off with deleteLater() are carried out now,
        // before the lines are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(texts(), s.lines) << s.json.toStdString();
        EXPECT_LE(component.panel()->lines().size(), 2);
    }
    // A line keeps the name it was made with.
    component.insertSubtitle(message("a", false, "Bo"));
    component.insertSubtitle(message("ab", true, "Cy"));
    // Both messages belong to one open line: the first made it for Bo, and the second changed its
    // text but not its name.
    EXPECT_EQ(component.panel()->currentLine()->nameLabel()->text(), "Bo");

    // A line that needs a second row takes both rows.
    const QString longText = QString("word ").repeated(80);
    component.insertSubtitle(message(longText, false));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The long line stands alone: the finished line before it had to go, although two lines are
    // normally allowed.
    EXPECT_EQ(texts(), QStringList{longText});
    EXPECT_EQ(component.panel()->currentLine()->height(), 2 * component.panel()->lineHeight());
}

TEST_F(Subtitles, SilenceClearsThePanelAndTheNextLineIsNew)
{
    chair = true;
    switchOn();
    component.insertSubtitle(message("open", false));
    ASSERT_TRUE(component.silenceTimer()->isActive());
    // In milliseconds, so five seconds of silence.
    EXPECT_EQ(component.silenceTimer()->interval(), 5000);
    // The timer's tick, given here rather than waited for.
    component.slot_msgTimeout();
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_TRUE(component.isSubTitleOpen()) << "silence keeps subtitles on";
    // The timer stops after clearing the panel; the next subtitle has to start it again.
    EXPECT_FALSE(component.silenceTimer()->isActive());
    component.insertSubtitle(message("again", false));
    // "open" was never final, yet "again" does not continue it: clearing the panel also ends the
    // open utterance.
    EXPECT_EQ(component.panel()->lines().size(), 1);
    EXPECT_EQ(texts(), QStringList{"again"});
}

TEST_F(Subtitles, OnlyTheRoomsConferenceIsShown)
{
    chair = true;
    switchOn();
    // A missing conference is accepted but an empty one is not. The numeric id matches the room's
    // text because a double holds 900000000001 exactly.
    struct Case
    {
        const char *what;
        QVariant conf;
        bool shown;
    } cases[] = {
        {"no conference", QVariant(), true},
        {"the room's", "900000000001", true},
        {"a number", 900000000001.0, true},
        {"another", "900000000002", false},
        {"empty", "", false},
    };
    for (const Case &c : cases) {
        // Empties the panel and stops the timer, so a line or a running timer seen below comes
        // from this case alone.
        component.slot_msgTimeout();
        component.insertSubtitle(message("x", true, "Ann", c.conf));
        EXPECT_EQ(component.panel()->lines().size(), c.shown ? 1 : 0) << c.what;
        // A message that is turned away must not start the silence timer either.
        EXPECT_EQ(component.silenceTimer()->isActive(), c.shown) << c.what;
    }
}

TEST_F(Subtitles, WhoMaySwitchSubtitlesOnAndSeeLines)
{
    struct Case
    {
        // Limit 1 admits the chair and co-hosts, limit 2 everyone.
        int limit;
        bool chair, coHost;
        bool allowed;
    } cases[] = {
        {1, false, false, false}, {1, true, false, true}, {1, false, true, true},
        {2, false, false, true},  {2, true, false, true}, {2, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + (c.chair ? " chair" : "") +
                     (c.coHost ? " co-host" : ""));
        // The limit is set and the panel closed as the chair, so the case's own role first counts
        // at the click. The lists are cleared after that, since closing may add to them.
        chair = true;
        component.changeRealTimeSubtitleLimit(c.limit);
        component.closeSubTitle();
        chair = c.chair;
        coHost = c.coHost;
        tips.clear();
        trans.clear();
        component.onSubTitleButtonClicked();
        EXPECT_EQ(component.isSubTitleOpen(), c.allowed);
        // 1 is sent for switching on, and a refused click sends nothing at all.
        EXPECT_EQ(trans, c.allowed ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(tips, c.allowed
                            ? std::vector<std::string>{}
                            : std::vector<std::string>{
                                  "The host has disabled attendees from turning on captions"});
        // Lines reach the panel only for those allowed (and only while on).
        if (!component.isSubTitleOpen())
            switchOn();
        component.slot_msgTimeout();
        component.insertSubtitle(message("x", true));
        // switchOn() opened the panel even for a role that was refused and then restored that
        // role. Having it open is therefore not enough: the permission is checked again for each
        // message.
        EXPECT_EQ(component.panel()->lines().size(), c.allowed ? 1 : 0);
    }
    // A click while reconnecting does nothing.
    component.closeSubTitle();
    trans.clear();
    // The chair is allowed under either limit, so the lost connection is the one thing left that
    // can stop this click.
    reconnecting = true;
    chair = true;
    component.onSubTitleButtonClicked();
    EXPECT_TRUE(trans.empty());
    EXPECT_FALSE(component.isSubTitleOpen());
}

// The company withdraws captions while they run: the panel goes with the
// button that would close it, the subtitles are switched off once, and an
// offer made again later starts from closed.
TEST_F(Subtitles, CaptionsWithdrawnDuringTheMeetingCloseThePanel)
{
    // A fatal failure inside a helper ends just the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(switchOn());
    trans.clear();
    component.setIsAvailable(false);
    EXPECT_FALSE(component.isSubTitleOpen());
    EXPECT_FALSE(component.panel()->isVisible());
    // 2 is sent for switching off.
    EXPECT_EQ(trans, std::vector<int>{2});
    // Withdrawn again (another answer of the same settings): nothing more.
    component.setIsAvailable(false);
    EXPECT_EQ(trans, std::vector<int>{2});
    component.setIsAvailable(true);
    // Being available again gives back the possibility, not the open panel: nothing reopens and
    // nothing is sent.
    EXPECT_FALSE(component.isSubTitleOpen());
    EXPECT_EQ(trans, std::vector<int>{2});
}

TEST_F(Subtitles, LosingThePermissionClosesSubtitles)
{
    // Hosts only arrives while a participant watches: tip, then off.
    chair = false;
    // Everyone must be allowed first, or the participant's click below would be refused.
    component.changeRealTimeSubtitleLimit(2);
    component.onSubTitleButtonClicked();
    ASSERT_TRUE(component.isSubTitleVisible());
    trans.clear();
    component.changeRealTimeSubtitleLimit(1);
    EXPECT_FALSE(component.isSubTitleOpen());
    // The tips were not cleared, so this also shows that the permitted click before gave none.
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_EQ(trans, std::vector<int>{2});
    // The menu follows a limit that arrives from outside, so its check mark fits the rule in
    // force.
    EXPECT_EQ(component.menu()->limit(), 1);
    // While hidden: off without a tip.
    component.changeRealTimeSubtitleLimit(2);
    component.onSubTitleButtonClicked();
    // Hidden is not closed: subtitles stay on, so losing the permission still has to switch them
    // off. The tip is left out, as the user was not looking at them.
    component.hideSubTitleWidget();
    tips.clear();
    component.changeRealTimeSubtitleLimit(1);
    EXPECT_FALSE(component.isSubTitleOpen());
    EXPECT_TRUE(tips.empty());

    // The chair passes away under hosts only: closed; under everyone only
    // the more button goes.
    for (int limit : {1, 2}) {
        chair = true;
        component.changeRealTimeSubtitleLimit(limit);
        switchOn();
        chair = false;
        // 7 is another user's id, so the chair is no longer ours.
        component.onChairTransfer(7);
        EXPECT_TRUE(component.moreButton()->isHidden()) << limit;
        // Limit 1 shuts a former chair out; limit 2 lets the same user go on watching.
        EXPECT_EQ(component.isSubTitleOpen(), limit == 2) << limit;
        component.onChairTransfer(5001);
        // The chair flag is still false here, so it is the id passed to onChairTransfer() that
        // brings the button back.
        EXPECT_FALSE(component.moreButton()->isHidden()) << limit;
        // Leaves the panel closed, so that switchOn() in the next round starts from off.
        component.closeSubTitle();
    }
    // A co-host made or unmade.
    chair = false;
    coHost = true;
    // The call takes no argument; the new role is read through the isCoHost callback, so the flag
    // has to be set first.
    component.updateSubtitleForCoHost();
    EXPECT_FALSE(component.moreButton()->isHidden());
    coHost = false;
    component.updateSubtitleForCoHost();
    EXPECT_TRUE(component.moreButton()->isHidden());
}

TEST_F(Subtitles, TheMenusChoiceIsCheckedAgainstTheRole)
{
    chair = true;
    component.slot_setSubtitleLimit(2);
    EXPECT_EQ(limits, std::vector<int>{2});
    EXPECT_EQ(component.subtitleLimit(), 2);
    chair = false;
    component.slot_setSubtitleLimit(1);
    EXPECT_EQ(limits, std::vector<int>{2}) << "a former chair's pick is not sent";
    // The refused pick leaves the stored limit alone too, not just the outgoing request.
    EXPECT_EQ(component.subtitleLimit(), 2);
    coHost = true;
    component.slot_setSubtitleLimit(1);
    // The same value 1 that was refused a moment ago goes out now, because a co-host makes the
    // choice.
    EXPECT_EQ(limits, (std::vector<int>{2, 1}));
}

TEST_F(Subtitles, ASwitchOnTheServiceRefusesClosesThePanel)
{
    chair = true;
    struct Case
    {
        int code;
        std::string reason;
        bool closed;
        std::vector<std::string> tips;
    } cases[] = {
        {0, "ignored", false, {}},
        {-1, "ignored", false, {}},
        {5, "", true, {}},
        {5, "no translator", true, {"no translator"}},
    };
    for (const Case &c : cases) {
        switchOn();
        component.insertSubtitle(message("x", true));
        tips.clear();
        trans.clear();
        // The answer to a switch-on, with its code and reason. 0 and -1 leave the panel open and
        // the reason unused; 5 closes it and shows the reason as a tip, unless it is empty.
        component.onTransEnable(1, c.code, c.reason);
        EXPECT_EQ(component.isSubTitleOpen(), !c.closed) << c.code;
        EXPECT_EQ(component.panel()->lines().isEmpty(), c.closed) << c.code;
        EXPECT_EQ(tips, c.tips) << c.code;
        // The service did not switch on, so the panel closes without sending the 2 that other
        // closings send.
        EXPECT_TRUE(trans.empty()) << "no switch-off is sent back";
        component.closeSubTitle();
    }
}

TEST(SubtitleButtons, OffInTheSettingsNoButtonsAndNoPermissionChange)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = QDir(dir.path()).filePath("davevo.ini");
    {
        // The inner block matters: QSettings writes the file at the latest when it is destroyed,
        // so the value is on disk before the component reads it.
        QSettings s(file, QSettings::IniFormat);
        s.setValue("/TestControlBtn/BtnRealtimesubtitle", false);
    }
    RRealtimesubtitleComponent component;
    // Given before any button is asked for, because the setting decides whether they are made.
    component.setSettingsFile(file);
    QWidget bar;
    EXPECT_EQ(component.getHomePageButton(&bar), nullptr);
    EXPECT_EQ(component.getMoreHomePageButton(&bar), nullptr);
    EXPECT_EQ(component.getMoreHomePageWidget(), nullptr);
    component.changeRealTimeSubtitleLimit(2);
    // The limit keeps its starting value of 1; the change to 2 is ignored while the feature is
    // off.
    EXPECT_EQ(component.subtitleLimit(), 1);
    // The id does not depend on the setting.
    EXPECT_EQ(component.getID(), 13);
}
