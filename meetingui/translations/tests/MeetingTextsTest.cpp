// The meeting program's catalogues, loaded as Jolvern loads its own
// ("Mivarex_" + the language code, from the translations folder beside the
// program), and the panels a user meets first: the joining page, the leave
// panel in its three faces, the participants panel, the chat and the
// sign-in window. In each language every label, button and placeholder is
// in that language, and none is cut at its edges at the panel's own size.
// Each panel is also written to $QUENLOR_SCREENSHOT_DIR as a PNG file when
// it is set.
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/chat/RSignRecordData.h"
#include "meetingui/mainwindow/RPanelLeaveMeeting.h"
#include "meetingui/mainwindow/RTransitionWidget.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "testsupport/ScreenshotChecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

// Jolvern's own load: the base name and the folder, Qt's search finding
// "Mivarex_en.qm" for "Mivarex_en_CN".
struct Language
{
    explicit Language(const QString &code)
    {
        const QString folder =
            QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/translations/");
        loaded = translator.load(QStringLiteral("Mivarex_") + code, folder) &&
                 QCoreApplication::installTranslator(&translator);
    }
    ~Language() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

bool hasCjk(const QString &text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}"
                                                       "\\x{ff00}-\\x{ffef}]"));
    return text.contains(cjk);
}

// An English word of the interface: letters, not a number, a unit or a
// product's name.
bool hasEnglishWord(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QStringList names = {QStringLiteral("Ctrl"), QStringLiteral("Enter"),
                                      QStringLiteral("MCU"), QStringLiteral("SIP")};
    QString rest = text;
    for (const QString &n : names)
        rest.remove(n);
    return rest.contains(word);
}

struct Shown
{
    QString where;
    QString text;
    // The width the text needs and the width it has (for a wrapped label
    // its height); has < 0: not measured (rich text, a placeholder).
    int needs = 0;
    int has = -1;
};

int buttonContentWidth(QAbstractButton *b)
{
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    if (qobject_cast<QCheckBox *>(b))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(b))
        element = QStyle::SE_RadioButtonContents;
    return b->style()->subElementRect(element, &option, b).width();
}

// Every text of the shown widgets under top, with its room.
std::vector<Shown> shownTexts(QWidget *top, const QString &panel)
{
    std::vector<Shown> out;
    auto where = [&panel](QWidget *w) {
        return panel + QStringLiteral(" / ") +
               (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName());
    };
    for (QLabel *l : top->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(top) || l->text().isEmpty())
            continue;
        Shown s{where(l), l->text()};
        const int room = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
        if (l->wordWrap()) {
            // Wrapped: its lines must fit its height.
            s.needs = l->heightForWidth(l->width());
            s.has = l->height();
        } else if (l->textFormat() != Qt::RichText) {
            s.needs = QFontMetrics(l->font()).horizontalAdvance(l->text());
            s.has = room;
        }
        out.push_back(s);
    }
    for (QAbstractButton *b : top->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(top) || b->text().isEmpty())
            continue;
        Shown s{where(b), b->text()};
        s.needs = QFontMetrics(b->font()).horizontalAdvance(b->text()) +
                  (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
        s.has = buttonContentWidth(b);
        out.push_back(s);
    }
    for (QLineEdit *e : top->findChildren<QLineEdit *>())
        if (e->isVisibleTo(top) && !e->placeholderText().isEmpty())
            out.push_back({where(e), e->placeholderText()});
    for (QTextEdit *e : top->findChildren<QTextEdit *>())
        if (e->isVisibleTo(top) && !e->placeholderText().isEmpty())
            out.push_back({where(e), e->placeholderText()});
    return out;
}

// One panel at its own size, shown (so that its style sheet and layout
// apply) in the language installed.
struct Panel
{
    QString name;
    std::function<std::unique_ptr<QWidget>()> make;
};

std::vector<Panel> panels()
{
    std::vector<Panel> list;
    list.push_back({QStringLiteral("joining page"), [] {
                        auto page = std::make_unique<RTransitionWidget>();
                        page->resize(1280, 720);
                        page->setLoadingText(QString());
                        page->setCancelVisible(true);
                        return std::unique_ptr<QWidget>(std::move(page));
                    }});
    for (int face : {2, 3, 4})
        list.push_back({QStringLiteral("leave panel %1").arg(face), [face] {
                            auto leave = std::make_unique<RPanelLeaveMeeting>(nullptr);
                            leave->resetFeedback();
                            leave->setLeaveType(face);
                            return std::unique_ptr<QWidget>(std::move(leave));
                        }});
    list.push_back({QStringLiteral("participants panel"), [] {
                        return std::unique_ptr<QWidget>(
                            std::make_unique<RPanelAttendeesManage>(nullptr, 1.0f));
                    }});
    list.push_back({QStringLiteral("chat"), [] {
                        return std::unique_ptr<QWidget>(std::make_unique<GIRChatMainWidget>());
                    }});
    // The chair's window as the state answers show it: nothing running
    // (the launch page), then a sign-in running for five minutes and for
    // the whole meeting.
    const struct
    {
        const char *name;
        const char *state;
    } states[] = {
        {"launch", R"({"status":"-1"})"},
        {"running five minutes",
         R"({"status":"0","chairName":"Alice","signId":"s1","duration":5,"description":"Roll"})"},
        {"running whole meeting",
         R"({"status":"0","chairName":"Alice","signId":"s1","duration":-1,"description":"Roll"})"},
    };
    for (const auto &st : states) {
        const std::string state = st.state;
        list.push_back({QStringLiteral("sign-in window %1").arg(QLatin1String(st.name)), [state] {
                            auto sign = std::make_unique<RSignMainWidget>();
                            sign->setIsChair(true);
                            sign->updateSignState(RSignStateInfo::fromJson(state), false);
                            return std::unique_ptr<QWidget>(std::move(sign));
                        }});
    }
    return list;
}

class MeetingTexts : public ::testing::TestWithParam<const char *>
{
};

} // namespace

TEST_P(MeetingTexts, ThePanelsSpeakTheChosenLanguageAndCutNoText)
{
    const QString code = QString::fromLatin1(GetParam());
    const bool english = code.startsWith(QLatin1String("en"));
    Language language(code);
    ASSERT_TRUE(language.loaded) << qPrintable(code);
    for (const Panel &p : panels()) {
        std::unique_ptr<QWidget> w = p.make();
        w->show();
        QApplication::processEvents();
        // Checked as drawn, as every screenshot test checks its captures
        // (this test measures its texts below), and kept where they are.
        QString shot = QStringLiteral("meeting-texts-%1-%2")
                           .arg(english ? QStringLiteral("en") : QStringLiteral("zh"), p.name);
        shot.replace(QLatin1Char(' '), QLatin1Char('-'));
        testsupport::screenshots::expectShot(nullptr, w->grab().toImage(), shot);
        const std::vector<Shown> texts = shownTexts(w.get(), p.name);
        EXPECT_FALSE(texts.empty()) << qPrintable(p.name);
        for (const Shown &s : texts) {
            const std::string what = (s.where + QStringLiteral(": ") + s.text).toStdString();
            const bool wrongLanguage =
                english ? hasCjk(s.text) : hasEnglishWord(s.text) && !hasCjk(s.text);
            EXPECT_FALSE(wrongLanguage) << what;
            EXPECT_FALSE(s.text.contains(QChar(0x2026))) << what;
            if (s.has >= 0) {
                EXPECT_LE(s.needs, s.has) << what;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, MeetingTexts, ::testing::Values("en_CN", "zh_CN"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param).substr(0, 2) == "en"
                                        ? std::string("English")
                                        : std::string("Chinese");
                         });

// Texts an English user reads in the meeting, as the catalogues give them:
// plain words that say what the thing is or does, never the code's own
// word for it ("GreenModel", "Filter no imagevideo") nor a wrong one (the
// chair is the meeting's host; "presenter" is the Chinese "主持人" misread).
TEST(MeetingEnglishTexts, TheCataloguesSayWhatAUserReads)
{
    const QString folder =
        QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/translations/");
    QTranslator meeting;
    ASSERT_TRUE(meeting.load(QStringLiteral("Mivarex_en_CN"), folder));
    QTranslator layout;
    ASSERT_TRUE(layout.load(QStringLiteral("layout.en_CN"), folder));
    struct Text
    {
        const QTranslator *catalogue;
        const char *context;
        const char *source;
        const char *english;
    } texts[] = {
        {&meeting, "Zq::RDaveVOView::RPanelAttendeeItem", "(Me, presenter)", "(me, host)"},
        {&meeting, "Zq::RDaveVOView::RPanelAttendeeItem", "(presenter)", "(host)"},
        {&meeting, "Zq::RDaveVOView::RMainTopBarWidget", "GreenModel", "Exit lecture mode"},
        {&meeting, "Zq::RDaveVOView::RFullScreenTopWidget", "GreenModel", "Exit lecture mode"},
        {&layout, "MeetLayoutWidget", "Filter no imagevideo", "Hide participants without video"},
    };
    for (const Text &t : texts)
        EXPECT_EQ(t.catalogue->translate(t.context, t.source), QString::fromUtf8(t.english))
            << t.context << " " << t.source;
}

// The sign-in pages in Chinese read as the pages' own Chinese texts, and in
// English as their faithful renderings: the tip names the records tab as
// the tab reads, the records page's empty text speaks of records, and the
// records' and details' column heads say what they count.
TEST(MeetingSignInTexts, TheCataloguesGiveThePagesOwnWords)
{
    const QString folder =
        QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) + QStringLiteral("/translations/");
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("Mivarex_zh_CN"), folder));
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("Mivarex_en_CN"), folder));
    const char *const tip = "You can click on [Records] above to view the sign-in details";
    struct Text
    {
        const char *context;
        const char *source;
        const char *chinese;
        const char *english;
    } texts[] = {
        {"RLaunchSignWidget", "Please select the sign-in duration", "请选择签到时长",
         "Please select the sign-in duration"},
        {"RLaunchSignWidget", "5 minutes", "5分钟", "5 minutes"},
        {"RLaunchSignWidget", "The whole meeting", "整场会议", "The whole meeting"},
        {"RLaunchSignWidget", "Please enter the sign-in description", "请输入签到说明",
         "Please enter the sign-in description"},
        {"RLaunchSignWidget", "Start now", "立即发起", "Start now"},
        {"RLaunchSignWidget", tip, "*可点击上方[签到记录]查看签到详情",
         "*Click [Records] above to see the sign-in details"},
        {"RStartSignWidget", "Countdown", "倒计时", "Countdown"},
        {"RStartSignWidget", "Terminate sign", "终止签到", "End sign-in"},
        {"RStartSignWidget", tip, "*可点击上方[签到记录]查看签到详情",
         "*Click [Records] above to see the sign-in details"},
        {"RSignMainWidget", "No sign-ins currently", "暂时没有签到哦~", "No sign-ins yet"},
        {"RSignProcessWidget", "Start sign-in", "发起签到", "Start sign-in"},
        {"RSignProcessWidget", "Records", "签到记录", "Records"},
        {"RSignProcessWidget", "No sign-ins currently", "暂无签到记录", "No sign-in records yet"},
        {"RSignDetailsWidget", "Return", "返回", "Back"},
        {"RSignDetailsWidget", "Sign-in details", "签到详情", "Sign-in details"},
        {"RSignDetailsWidget", "Member name", "成员姓名", "Member name"},
        {"RSignDetailsWidget", "Sign-in time", "签到时间", "Sign-in time"},
        {"RSignDetailsWidget", "No sign-in details", "暂无签到详情", "No sign-in details yet"},
        {"RSignRecordWidget", "Sign-in start time", "签到发起时间", "Start time"},
        {"RSignRecordWidget", "Total number", "签到总人数", "Total signed in"},
        {"RSignRecordWidget", "Operation", "操作", "Action"},
        {"RSignRecordWidget", "Export all sign-in records", "导出全部签到记录",
         "Export all records"},
        {"RSignListItem", "Details", "详情", "Details"},
    };
    for (const Text &t : texts) {
        EXPECT_EQ(chinese.translate(t.context, t.source), QString::fromUtf8(t.chinese))
            << t.context << " " << t.source;
        EXPECT_EQ(english.translate(t.context, t.source), QString::fromUtf8(t.english))
            << t.context << " " << t.source;
    }
}
