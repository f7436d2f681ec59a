// The schedule form's layout: the header and the commit bar outside the
// scrolled fields, the sections in their order, the captions in one column
// whatever the language, and never a horizontal scroll bar.
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/schedulemeetingwgt/scheduleMeetingClickedWgt.h"
#include "plugins/meetingpage/widgets/MeetingHeader.h"
#include "plugins/meetingpage/widgets/ScheduleMeetingAttribute.h"
#include "testsupport/GtestWait.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Pelmark;

namespace {

// Every text marked (and longer), so that a text left in the old language
// and a caption column that does not follow show.
class LongMarks : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("~~~~") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

const char *const kCaptions[] = {"label_meettheme", "label_meetID",          "label_meetType",
                                 "label_starttime", "label_meetingDuration", "label_repeatRate",
                                 "label_endtime"};

void expectOneCaptionColumn(ScheduleMeeting &form)
{
    int width = -1;
    for (const char *name : kCaptions) {
        auto *caption = form.findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(caption, nullptr) << name;
        EXPECT_GE(caption->minimumWidth(), caption->sizeHint().width()) << name;
        if (width < 0)
            width = caption->minimumWidth();
        EXPECT_EQ(caption->minimumWidth(), width) << name;
    }
    // The password's check box stands in the caption column too: its field
    // starts where the others do.
    auto *password = form.findChild<QWidget *>(QStringLiteral("passwordCheck"));
    ASSERT_NE(password, nullptr);
    EXPECT_GE(width, password->sizeHint().width());
    EXPECT_EQ(password->minimumWidth(), width);
}

} // namespace

TEST(ScheduleLayout, HeaderAndCommitStayOutsideTheScrolledSectionsInTheirOrder)
{
    ScheduleMeeting form;
    auto *scroll = form.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    ASSERT_NE(scroll, nullptr);
    QWidget *contents = scroll->widget();
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->objectName(), "schedulemeetingWgtContents");
    auto *header = form.findChild<MeetingHeader *>(QStringLiteral("meetingHeader"));
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(contents->isAncestorOf(header));
    EXPECT_FALSE(contents->isAncestorOf(form.commitButton()));
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The six sections, top to bottom, with the fields the form is made of.
    const struct
    {
        const char *frame;
        const char *holds;
    } sections[] = {{"frame_2", "lineEdit_meetID"},     {"frame_3", "ComBox_meetType"},
                    {"frame_4", "meetingattributeWgt"}, {"frame_5", "widget_location"},
                    {"frame_6", "widget_participant"},  {"frame_7", "label_noticeType"}};
    int above = -1;
    form.resize(780, 2000);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, ::testsupport::kWaitLimitMs));
    for (const auto &s : sections) {
        auto *frame = contents->findChild<QFrame *>(QLatin1String(s.frame));
        ASSERT_NE(frame, nullptr) << s.frame;
        QWidget *field = frame->findChild<QWidget *>(QLatin1String(s.holds));
        EXPECT_NE(field, nullptr) << s.frame << " holds " << s.holds;
        if (!frame->isVisible())
            continue; // the notice block waits for its dictionary
        EXPECT_GT(frame->y(), above) << s.frame;
        above = frame->y();
    }
    // The options' heading heads them: the meeting password, then the
    // advanced options' toggle, below it and lined up with it.
    {
        ScheduleMeetingAttribute *panel = form.attributePanel();
        const QWidget *heading = panel->titleLabel();
        const QWidget *password = form.findChild<QWidget *>(QStringLiteral("passwordCheck"));
        ASSERT_NE(password, nullptr);
        const QWidget *toggle = panel->advancedToggle();
        const auto at = [&](const QWidget *w) { return w->mapTo(&form, QPoint(0, 0)); };
        EXPECT_LE(at(heading).y() + heading->height(), at(password).y());
        EXPECT_LE(at(password).y() + password->height(), at(toggle).y());
        EXPECT_EQ(at(heading).x(), at(password).x());
        EXPECT_EQ(at(heading).x(), at(toggle).x());
    }
    // The mandatory fields carry their mark.
    for (const char *tip : {"label_MeetThemeTipWords", "label_TipWords", "label_StartTimeTipWords"})
        EXPECT_EQ(form.findChild<QLabel *>(QLatin1String(tip))->text(), "*") << tip;

    // Narrowed to the page's width in the home window, everything fits
    // across and the fields scroll up and down only; narrower still, there
    // is no horizontal scroll bar either.
    form.resize(640, 420);
    QTest::qWait(0);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_LE(contents->width(), scroll->viewport()->width());
    form.resize(300, 420);
    QTest::qWait(0);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    expectOneCaptionColumn(form);
}

TEST(ScheduleLayout, ALanguageChangeRenamesTheFormAndKeepsTheCaptionsInOneColumn)
{
    ScheduleMeeting form;
    const int before = form.findChild<QLabel *>(QStringLiteral("label_meettheme"))->minimumWidth();
    LongMarks marks;
    QCoreApplication::installTranslator(&marks);
    form.changeLanguage();
    QCoreApplication::removeTranslator(&marks);
    auto *header = form.findChild<MeetingHeader *>(QStringLiteral("meetingHeader"));
    EXPECT_TRUE(header->title().startsWith("~~~~"));
    EXPECT_TRUE(form.findChild<QLineEdit *>(QStringLiteral("lineEdit_meetID"))
                    ->placeholderText()
                    .startsWith("~~~~"));
    EXPECT_TRUE(form.commitButton()->text().startsWith("~~~~"));
    expectOneCaptionColumn(form);
    EXPECT_GT(form.findChild<QLabel *>(QStringLiteral("label_meettheme"))->minimumWidth(), before);
}

// The language change asks the catalogue for the form's own source texts:
// each widget shows what its source text translates to.
TEST(ScheduleLayout, ALanguageChangeAsksForEachCaptionsSourceText)
{
    ScheduleMeeting form;
    LongMarks marks;
    QCoreApplication::installTranslator(&marks);
    form.changeLanguage();
    QCoreApplication::removeTranslator(&marks);
    EXPECT_EQ(form.findChild<MeetingHeader *>(QStringLiteral("meetingHeader"))->title(),
              QStringLiteral("~~~~ScheduleMeeting"));
    struct Case
    {
        const char *object;
        const char *source;
    };
    for (const Case &c :
         {Case{"label_meettheme", "MeetingTheme"}, Case{"label_starttime", "StartTime"},
          Case{"label_meetID", "MeetingID"}, Case{"label_meetType", "MeetType"},
          Case{"label_speechRecognition", "ASR"}, Case{"label_noticeType", "NoticeType"}}) {
        auto *label = form.findChild<QLabel *>(QLatin1String(c.object));
        ASSERT_NE(label, nullptr) << c.object;
        EXPECT_EQ(label->text(), QStringLiteral("~~~~") + QLatin1String(c.source)) << c.object;
    }
    auto *random = form.findChild<QAbstractButton *>(QStringLiteral("cbx_RandomMeetNum"));
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->text(), QStringLiteral("~~~~Using RandomMeetingNum"));
    auto *theme = form.findChild<QLineEdit *>(QStringLiteral("subjectEdit"));
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->placeholderText(), QStringLiteral("~~~~Please inpute meeting Theme"));
}
