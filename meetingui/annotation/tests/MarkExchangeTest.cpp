#include "meetingui/annotation/IShareMarkWindow.h"
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RMarkPopups.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QListWidget>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using Zq::RDaveVOView::IShareMarkWindow;
using Zq::RDaveVOView::PelmarkShareMarkControlWidget;
using Zq::RDaveVOView::RGraphicsMark;
using Zq::RDaveVOView::RMarkInfo;
using Zq::RDaveVOView::RShareMarkController;

class Meeting;

// One participant's share window over the fake facade below.
class Window : public IShareMarkWindow
{
public:
    Window(Meeting &meeting, int term, QRect screen, bool sharer)
        : meeting(meeting)
        , term(term)
        , screen(screen)
        , sharer(sharer)
        , marks(this)
    {}
    void sendMarkInfo(const RMarkInfo &record) override;
    int localTermId() const override { return term; }
    bool isLocalSharer() const override { return sharer; }
    bool mayClearAll(int t) const override;
    QRect shareScreenRect() const override { return screen; }
    void showErrorTips(const QString &text, int type) override
    {
        tips.push_back(text);
        EXPECT_EQ(type, 3);
    }
    std::optional<std::pair<int, int>> shareBarTopAndHeight() const override
    {
        return std::make_pair(0, 60);
    }
    void excludeWindow(WId window, bool exclude) override
    {
        if (exclude)
            excluded.insert(window);
        else
            excluded.erase(window);
    }
    void markStopped() override { ++stopped; }
    void hideMark() override { ++hidden; }

    QList<QGraphicsItem *> items() const
    {
        return marks.graphicsMark() ? marks.graphicsMark()->scene()->items()
                                    : QList<QGraphicsItem *>();
    }

    Meeting &meeting;
    int term;
    QRect screen;
    bool sharer;
    std::vector<RMarkInfo> sent;
    std::vector<QString> tips;
    std::set<WId> excluded;
    int stopped = 0;
    int hidden = 0;
    RShareMarkController marks;
};

// The facade and call server: a record one window sends reaches every other
// window, with its sender named by the transport, as the loopback does.
class Meeting
{
public:
    int host = 1;
    int sharerTerm = 1;
    std::vector<Window *> windows;
    // The call server's screen-label indication carries no mark number.
    bool dropsNumbers = false;
    void deliver(const Window &from, const RMarkInfo &sent)
    {
        RMarkInfo r = sent;
        if (dropsNumbers)
            r.setMarkNum(0);
        for (Window *w : windows)
            if (w != &from)
                w->marks.updateOtherMark(r, from.term);
    }
};

void Window::sendMarkInfo(const RMarkInfo &record)
{
    sent.push_back(record);
    meeting.deliver(*this, record);
}

bool Window::mayClearAll(int t) const
{
    return t == meeting.host || t == meeting.sharerTerm;
}

void mouse(RGraphicsMark *mark, QEvent::Type type, QPointF at, Qt::MouseButton b,
           Qt::MouseButtons held)
{
    QMouseEvent e(type, at, at, mark->mapToGlobal(at.toPoint()), b, held, Qt::NoModifier);
    QApplication::sendEvent(mark, &e);
}

void drag(Window &w, QPointF from, QPointF to)
{
    RGraphicsMark *mark = w.marks.graphicsMark();
    ASSERT_NE(mark, nullptr);
    mouse(mark, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(mark, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(mark, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

class MarkExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("QUENLOR_APP_DIR", dir.path().toUtf8());
        meeting.windows = {&sharer, &viewer, &other};
        // The sharer annotates a 1920x1080 screen; the viewers watch the
        // share in a 1280x720 and a 960x540 area of their own screens.
        sharer.marks.setShareUserId(1);
        sharer.marks.startMark();
        viewer.marks.beginMark(QRect(100, 100, 1280, 720), 2, -1);
        other.marks.beginMark(QRect(0, 0, 960, 540), 3, -1);
    }
    void TearDown() override { qunsetenv("QUENLOR_APP_DIR"); }

    QTemporaryDir dir;
    Meeting meeting;
    Window sharer{meeting, 1, QRect(0, 0, 1920, 1080), true};
    Window viewer{meeting, 2, QRect(0, 0, 2560, 1440), false};
    Window other{meeting, 3, QRect(0, 0, 1920, 1080), false};
};

TEST_F(MarkExchange, AViewersStrokeReachesTheSharerScaledWithItsExactFields)
{
    ASSERT_EQ(viewer.marks.graphicsMark()->size(), QSize(1280, 720));
    viewer.marks.slot_changeColorType(QColor(0, 0, 255));
    viewer.marks.slot_changePenWidth(3);
    drag(viewer, {128, 72}, {640, 360});
    ASSERT_EQ(viewer.sent.size(), 1u);
    const RMarkInfo &r = viewer.sent[0];
    EXPECT_EQ(r.operateType(), RMarkInfo::Add);
    EXPECT_EQ(r.termId(), 2);
    EXPECT_EQ(r.markNum(), 0);
    EXPECT_EQ(r.labelType(), RMarkInfo::Line);
    EXPECT_EQ(r.labelSize(), 3);
    EXPECT_EQ(r.labelColor(), 0x0000FF);
    EXPECT_EQ(r.lineType(), RMarkInfo::Solid);
    EXPECT_DOUBLE_EQ(r.leftUpPointX(), 128);
    EXPECT_DOUBLE_EQ(r.leftUpPointY(), 72);
    EXPECT_DOUBLE_EQ(r.rightDownPointX(), 640);
    EXPECT_DOUBLE_EQ(r.rightDownPointY(), 360);
    EXPECT_EQ(r.resolutionX(), 1280);
    EXPECT_EQ(r.resolutionY(), 720);

    // On the sharer's 1920x1080 canvas: scaled by 1.5.
    ASSERT_EQ(sharer.items().size(), 1);
    auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(sharer.items()[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->line(), QLineF(192, 108, 960, 540));
    EXPECT_EQ(line->pen().width(), 3);
    EXPECT_EQ(line->pen().color(), QColor(0, 0, 255));
    EXPECT_EQ(line->pen().capStyle(), Qt::RoundCap);
    EXPECT_EQ(line->data(RGraphicsMark::KeyOwner).toInt(), 1);
    // And on the other viewer's 960x540 canvas: scaled by 0.75.
    ASSERT_EQ(other.items().size(), 1);
    EXPECT_EQ(static_cast<QGraphicsLineItem *>(other.items()[0])->line(), QLineF(96, 54, 480, 270));
}

TEST_F(MarkExchange, OneRecordPerKindAndTheHighlighterTravelsAsLineType3)
{
    viewer.marks.slot_changPenAlpha(1);
    viewer.marks.slot_changeColorType(QColor(0, 255, 0));
    EXPECT_EQ(viewer.marks.pen().color().alpha(), 63);
    viewer.marks.slot_changePenWidth(2);
    viewer.marks.slot_onPenStyleChange(RShareMarkController::ShapeRect);
    drag(viewer, {300, 200}, {100, 50});
    viewer.marks.slot_onPenStyleChange(RShareMarkController::ShapeArrow);
    drag(viewer, {10, 10}, {110, 10});
    ASSERT_EQ(viewer.sent.size(), 2u);

    const RMarkInfo &rect = viewer.sent[0];
    EXPECT_EQ(rect.labelType(), RMarkInfo::Rectangle);
    EXPECT_EQ(rect.lineType(), RMarkInfo::Translucent);
    EXPECT_EQ(rect.labelColor(), 0x00FF00);
    EXPECT_DOUBLE_EQ(rect.leftUpPointX(), 100);
    EXPECT_DOUBLE_EQ(rect.leftUpPointY(), 50);
    EXPECT_DOUBLE_EQ(rect.rightDownPointX(), 300);
    EXPECT_DOUBLE_EQ(rect.rightDownPointY(), 200);
    const RMarkInfo &arrow = viewer.sent[1];
    EXPECT_EQ(arrow.labelType(), RMarkInfo::Arrow);
    EXPECT_EQ(arrow.labelSize(), 2 + 15);           // the head size goes with an arrow
    EXPECT_DOUBLE_EQ(arrow.leftUpPointX(), 10);     // tail
    EXPECT_DOUBLE_EQ(arrow.rightDownPointX(), 110); // tip
    EXPECT_EQ(arrow.markNum(), 1);

    // The sharer shows both translucent, whatever the colour value.
    ASSERT_EQ(sharer.items().size(), 2);
    for (QGraphicsItem *item : sharer.items()) {
        if (auto *r = qgraphicsitem_cast<QGraphicsRectItem *>(item)) {
            EXPECT_EQ(r->pen().color().alpha(), 63);
            EXPECT_EQ(r->rect(), QRectF(150, 75, 300, 225));
        } else {
            auto *a = static_cast<QGraphicsPolygonItem *>(item);
            EXPECT_EQ(a->brush().color().alpha(), 63);
            EXPECT_EQ(a->pen().width(), 1);
            EXPECT_EQ(a->polygon()[0], QPointF(165, 15));
            EXPECT_EQ(a->polygon()[3], QPointF(15, 15));
        }
    }
}

TEST_F(MarkExchange, TheSharersOwnStrokesStayLocalButTheirClearIsSent)
{
    sharer.marks.slot_onPenStyleChange(RShareMarkController::ShapeLine);
    drag(sharer, {10, 10}, {100, 100});
    sharer.marks.slot_onPenStyleChange(RShareMarkController::ShapeFree);
    drag(sharer, {10, 10}, {100, 100});
    EXPECT_TRUE(sharer.sent.empty());
    EXPECT_EQ(sharer.items().size(), 2);
    drag(viewer, {1, 1}, {50, 50});
    EXPECT_EQ(other.items().size(), 1);
    sharer.marks.slot_onClearMark(RShareMarkController::ClearEveryone);
    ASSERT_EQ(sharer.sent.size(), 1u);
    EXPECT_EQ(sharer.sent[0].operateType(), RMarkInfo::ClearAll);
    EXPECT_TRUE(sharer.items().isEmpty());
    EXPECT_TRUE(viewer.items().isEmpty());
    EXPECT_TRUE(other.items().isEmpty());
    EXPECT_EQ(sharer.marks.otherMarkCount(), 0);
    EXPECT_EQ(sharer.marks.ownMarkCount(), 0);
}

TEST_F(MarkExchange, UndoAndEraseActOnTheSendersOwnMarksOnly)
{
    // Both viewers number their marks from 0: the same numbers, two owners.
    drag(viewer, {10, 10}, {20, 20});
    drag(viewer, {30, 30}, {40, 40});
    drag(other, {10, 10}, {20, 20});
    drag(other, {50, 50}, {60, 60});
    ASSERT_EQ(sharer.items().size(), 4);
    ASSERT_EQ(sharer.marks.otherMarkCount(), 4);

    // The viewer undoes its latest: the other viewer's marks stay.
    viewer.marks.slot_onMarkCtrlButtonClicked(RShareMarkController::Undo);
    ASSERT_EQ(viewer.sent.back().operateType(), RMarkInfo::Revoke);
    EXPECT_EQ(viewer.items().size(), 2 - 1 + 2); // its own one, the other's two
    EXPECT_EQ(sharer.items().size(), 3);
    EXPECT_EQ(other.items().size(), 3); // the other viewer sees it go too

    // The other viewer erases its first mark (number 0) with the eraser.
    other.marks.slot_onMarkCtrlButtonClicked(RShareMarkController::Eraser);
    RGraphicsMark *otherCanvas = other.marks.graphicsMark();
    mouse(otherCanvas, QEvent::MouseButtonRelease, {15, 15}, Qt::LeftButton, Qt::NoButton);
    // Its own mark 0 and the viewer's mark 0 lie there; both go on its own
    // screen, but only its own erasure is sent.
    ASSERT_EQ(other.sent.back().operateType(), RMarkInfo::Erase);
    EXPECT_EQ(other.sent.back().markNum(), 0);
    EXPECT_EQ(std::count_if(other.sent.begin(), other.sent.end(),
                            [](const RMarkInfo &r) { return r.operateType() == RMarkInfo::Erase; }),
              1);
    // At the sharer: the other viewer's mark 0 went, the viewer's mark 0 stayed.
    ASSERT_EQ(sharer.items().size(), 2);
    std::multimap<int, QLineF> lines;
    for (QGraphicsItem *item : sharer.items())
        lines.emplace(item->data(RGraphicsMark::KeyMarkNum).toInt(),
                      static_cast<QGraphicsLineItem *>(item)->line());
    EXPECT_EQ(lines.count(0), 1u);
    EXPECT_EQ(lines.find(0)->second, QLineF(15, 15, 30, 30)); // the viewer's, 1.5 times
    EXPECT_EQ(lines.count(1), 1u);
    EXPECT_EQ(lines.find(1)->second, QLineF(100, 100, 120, 120)); // the other's, 2 times
}

TEST_F(MarkExchange, ALongStrokesPiecesAreNumberedMarksThatSendNoShape)
{
    RGraphicsMark *canvas = viewer.marks.graphicsMark();
    ASSERT_NE(canvas, nullptr);
    canvas->changeMarkType(RGraphicsMark::MarkCurve);
    canvas->setMarking(true, RGraphicsMark::MarkCurve);
    const int moves = RGraphicsMark::kMaxCurvePoints + 5;
    mouse(canvas, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= moves; ++i)
        mouse(canvas, QEvent::MouseMove, QPointF(10 + i % 1000, 10 + i % 600), Qt::NoButton,
              Qt::LeftButton);
    mouse(canvas, QEvent::MouseButtonRelease, QPointF(10 + moves % 1000, 10 + moves % 600),
          Qt::LeftButton, Qt::NoButton);
    // Two pieces, marks 0 and 1 of the viewer; a free-hand stroke has no
    // record form, so nothing reached the others.
    ASSERT_EQ(viewer.items().size(), 2);
    std::set<int> numbers;
    for (QGraphicsItem *item : viewer.items()) {
        EXPECT_EQ(item->type(), RGraphicsMark::MarkCurve);
        EXPECT_EQ(item->data(RGraphicsMark::KeyOwner).toInt(), RGraphicsMark::OwnMark);
        numbers.insert(item->data(RGraphicsMark::KeyMarkNum).toInt());
    }
    EXPECT_EQ(numbers, (std::set<int>{0, 1}));
    EXPECT_TRUE(viewer.sent.empty());
    EXPECT_EQ(sharer.items().size(), 0);

    // The next mark is number 2 and travels as before.
    canvas->changeMarkType(RGraphicsMark::MarkLine);
    canvas->setMarking(true, RGraphicsMark::MarkLine);
    drag(viewer, {30, 30}, {40, 40});
    ASSERT_EQ(viewer.sent.size(), 1u);
    EXPECT_EQ(viewer.sent[0].operateType(), RMarkInfo::Add);
    EXPECT_EQ(viewer.sent[0].markNum(), 2);
    EXPECT_EQ(sharer.items().size(), 1);

    // Undone, the line goes at the others; undone again, the stroke's last
    // piece goes here only.
    viewer.marks.slot_onMarkCtrlButtonClicked(RShareMarkController::Undo);
    ASSERT_EQ(viewer.sent.size(), 2u);
    EXPECT_EQ(viewer.sent[1].operateType(), RMarkInfo::Revoke);
    EXPECT_EQ(viewer.sent[1].markNum(), 2);
    EXPECT_EQ(sharer.items().size(), 0);
    viewer.marks.slot_onMarkCtrlButtonClicked(RShareMarkController::Undo);
    EXPECT_EQ(viewer.sent.size(), 2u);
    ASSERT_EQ(viewer.items().size(), 1);
    EXPECT_EQ(viewer.items()[0]->data(RGraphicsMark::KeyMarkNum).toInt(), 0);
}

// A peer's short line at x, as the call server hands it on.
RMarkInfo lineOf(int term, int number, double x)
{
    RMarkInfo r;
    r.setTermId(term);
    r.setOperateType(RMarkInfo::Add);
    r.setLabelType(RMarkInfo::Line);
    r.setLabelSize(2);
    r.setLineType(1);
    r.setResolutionX(1920);
    r.setResolutionY(1080);
    r.setMarkNum(number);
    r.setLeftUpPointX(x);
    r.setRightDownPointX(x + 5);
    return r;
}

TEST_F(MarkExchange, RepeatedMarkNumbersOfAPeerAreEachKeptAndUndoneInTurn)
{
    // A peer's numbers as they may arrive: the transport's 0 again and
    // again, and a number below 0 of the peer's own making, among them the
    // very numbers this screen gives repeated marks.
    const std::vector<int> numbers = {-1, 0, 0, -2, 0, -3};
    for (size_t i = 0; i < numbers.size(); ++i)
        sharer.marks.updateOtherMark(lineOf(2, numbers[i], 10.0 * i), 2);
    // Every mark drawn and held, none hidden under another's number.
    ASSERT_EQ(sharer.items().size(), int(numbers.size()));
    EXPECT_EQ(sharer.marks.otherMarkCount(), int(numbers.size()));
    std::set<int> held;
    for (QGraphicsItem *item : sharer.items())
        held.insert(item->data(RGraphicsMark::KeyMarkNum).toInt());
    EXPECT_EQ(held.size(), numbers.size());

    // The peer's undos take its marks back one by one, the latest first,
    // until none is left on the canvas.
    RMarkInfo undo;
    undo.setTermId(2);
    undo.setOperateType(RMarkInfo::Revoke);
    for (size_t left = numbers.size(); left > 0; --left) {
        sharer.marks.updateOtherMark(undo, 2);
        const QList<QGraphicsItem *> items = sharer.items();
        ASSERT_EQ(items.size(), int(left - 1));
        for (QGraphicsItem *item : items)
            EXPECT_LT(static_cast<QGraphicsLineItem *>(item)->line().x1(), 10.0 * (left - 1));
    }
    EXPECT_EQ(sharer.marks.otherMarkCount(), 0);
}

// However long the meeting, the numbers given to a peer's repeated marks
// stay numbers: past the lowest one they start again below 0, skipping the
// ones still held.
TEST_F(MarkExchange, TheNumbersGivenToRepeatedMarksStartAgainPastTheLowest)
{
    const int lowest = std::numeric_limits<int>::min();
    const auto add = [&](int number, double x) {
        sharer.marks.updateOtherMark(lineOf(2, number, x), 2);
    };
    add(-1, 0); // the peer's own number, the first one given after a wrap
    add(0, 10);
    sharer.marks.setLastLocalOtherNumber(lowest + 1);
    add(0, 20); // kept as the lowest number
    EXPECT_EQ(sharer.marks.lastLocalOtherNumber(), lowest);
    add(0, 30); // past it: -1 is held, so -2
    add(0, 40);
    EXPECT_EQ(sharer.marks.lastLocalOtherNumber(), -3);
    std::set<int> held;
    for (QGraphicsItem *item : sharer.items())
        held.insert(item->data(RGraphicsMark::KeyMarkNum).toInt());
    EXPECT_EQ(held, (std::set<int>{lowest, -3, -2, -1, 0}));
    EXPECT_EQ(sharer.marks.otherMarkCount(), 5);
}

TEST_F(MarkExchange, APeersTerminalNumberOfAnySignIsKeptAndUndone)
{
    // The terminal number comes off the wire as it is: a negative one, the
    // lowest and the highest go into the table of marks like any other.
    for (const int sender :
         {-7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        for (int number : {4, 9}) {
            RMarkInfo r;
            r.setTermId(sender);
            r.setOperateType(RMarkInfo::Add);
            r.setLabelType(RMarkInfo::Line);
            r.setLabelSize(2);
            r.setLineType(1);
            r.setResolutionX(1920);
            r.setResolutionY(1080);
            r.setMarkNum(number);
            r.setLeftUpPointX(number);
            r.setRightDownPointX(number + 5);
            sharer.marks.updateOtherMark(r, sender);
        }
        ASSERT_EQ(sharer.marks.otherMarkCount(), 2) << sender;
        RMarkInfo erase;
        erase.setTermId(sender);
        erase.setOperateType(RMarkInfo::Erase);
        erase.setMarkNum(4);
        sharer.marks.updateOtherMark(erase, sender);
        const QList<QGraphicsItem *> left = sharer.items();
        ASSERT_EQ(left.size(), 1) << sender;
        EXPECT_EQ(static_cast<QGraphicsLineItem *>(left.front())->line().x1(), 9.0) << sender;
        RMarkInfo undo;
        undo.setTermId(sender);
        undo.setOperateType(RMarkInfo::Revoke);
        sharer.marks.updateOtherMark(undo, sender);
        EXPECT_EQ(sharer.marks.otherMarkCount(), 0) << sender;
        EXPECT_TRUE(sharer.items().isEmpty()) << sender;
    }
}

TEST_F(MarkExchange, ThePeersMarksAreBoundedAndTheOldestGoFirst)
{
    const int perSender = int(RShareMarkController::kMaxMarksPerSender);
    const int total = int(RShareMarkController::kMaxOtherMarks);
    auto add = [this](int sender, int number) {
        RMarkInfo r;
        r.setTermId(sender);
        r.setOperateType(RMarkInfo::Add);
        r.setLabelType(RMarkInfo::Line);
        r.setLabelSize(2);
        r.setLineType(1);
        r.setResolutionX(1920);
        r.setResolutionY(1080);
        r.setMarkNum(number);
        // The line tells whose mark it is and which.
        r.setLeftUpPointX(number / 2.0);
        r.setRightDownPointX(number / 2.0 + 5);
        r.setLeftUpPointY(sender * 100);
        r.setRightDownPointY(sender * 100);
        sharer.marks.updateOtherMark(r, sender);
    };
    // What each terminal holds, by number.
    auto held = [this] {
        std::map<int, std::set<int>> numbers;
        for (QGraphicsItem *item : sharer.items()) {
            const QLineF l = static_cast<QGraphicsLineItem *>(item)->line();
            numbers[int(l.y1()) / 100].insert(int(l.x1() * 2));
        }
        return numbers;
    };

    // One terminal past its share: its oldest marks go, one for each new.
    for (int i = 0; i < perSender + 5; ++i)
        add(2, i);
    ASSERT_EQ(sharer.marks.otherMarkCount(), perSender);
    ASSERT_EQ(sharer.items().size(), perSender) << "a dropped mark stayed on the canvas";
    // Its undo still takes its latest mark.
    RMarkInfo undo;
    undo.setTermId(2);
    undo.setOperateType(RMarkInfo::Revoke);
    sharer.marks.updateOtherMark(undo, 2);
    EXPECT_EQ(sharer.marks.otherMarkCount(), perSender - 1);
    EXPECT_EQ(*held()[2].begin(), 5);
    EXPECT_EQ(*held()[2].rbegin(), perSender + 3);

    // Three more terminals, past the total: whichever terminal holds the
    // most loses its oldest, so the four end with equal shares.
    for (int sender : {3, 4, 5})
        for (int i = 0; i < perSender; ++i)
            add(sender, i);
    EXPECT_EQ(sharer.marks.otherMarkCount(), total);
    EXPECT_EQ(sharer.items().size(), total);
    const std::map<int, std::set<int>> numbers = held();
    ASSERT_EQ(numbers.size(), 4u);
    for (const auto &[sender, kept] : numbers) {
        EXPECT_EQ(int(kept.size()), total / 4) << sender;
        // What is left of a terminal is its newest marks, with no gap.
        const int newest = sender == 2 ? perSender + 3 : perSender - 1;
        EXPECT_EQ(*kept.rbegin(), newest) << sender;
        EXPECT_EQ(*kept.rbegin() - *kept.begin() + 1, int(kept.size()))
            << sender << " lost a mark that was not its oldest";
    }
    // Clearing forgets the bounds' bookkeeping with the marks.
    sharer.marks.clearMark();
    EXPECT_EQ(sharer.marks.otherMarkCount(), 0);
    add(2, 0);
    EXPECT_EQ(sharer.marks.otherMarkCount(), 1);
}

TEST_F(MarkExchange, TerminalsWithNoMarksLeftAreForgotten)
{
    const int total = int(RShareMarkController::kMaxOtherMarks);
    auto record = [](int sender, int type) {
        RMarkInfo r;
        r.setTermId(sender);
        r.setOperateType(type);
        r.setLabelType(RMarkInfo::Line);
        r.setLabelSize(2);
        r.setLineType(1);
        r.setResolutionX(1920);
        r.setResolutionY(1080);
        r.setLeftUpPointX(1);
        r.setRightDownPointX(6);
        return r;
    };
    // Undos and erasures of terminals that hold nothing keep nothing.
    for (int sender = 1; sender <= 100; ++sender) {
        sharer.marks.updateOtherMark(record(sender, RMarkInfo::Revoke), sender);
        sharer.marks.updateOtherMark(record(sender, RMarkInfo::Erase), sender);
    }
    EXPECT_EQ(sharer.marks.otherTerminalCount(), 0);

    // A mark each from more terminals than marks are kept: those whose
    // only mark went for the bound are forgotten with it.
    const int senders = total + 500;
    for (int sender = 1; sender <= senders; ++sender)
        sharer.marks.updateOtherMark(record(sender, RMarkInfo::Add), sender);
    EXPECT_EQ(sharer.marks.otherMarkCount(), total);
    EXPECT_EQ(sharer.marks.otherTerminalCount(), total);

    // A terminal whose last mark is undone, erased here or there is
    // forgotten too.
    sharer.marks.updateOtherMark(record(senders, RMarkInfo::Revoke), senders);
    RMarkInfo erase = record(senders - 1, RMarkInfo::Erase);
    erase.setMarkNum(0);
    sharer.marks.updateOtherMark(erase, senders - 1);
    EXPECT_EQ(sharer.marks.otherMarkCount(), total - 2);
    EXPECT_EQ(sharer.marks.otherTerminalCount(), total - 2);
}

TEST_F(MarkExchange, ForeignAndUnallowedRecordsDrawNothing)
{
    RMarkInfo forged;
    forged.setTermId(2); // claims the viewer's terminal
    forged.setOperateType(RMarkInfo::Add);
    forged.setLabelType(RMarkInfo::Line);
    forged.setLabelSize(2);
    forged.setLineType(1);
    forged.setResolutionX(100);
    forged.setResolutionY(100);
    sharer.marks.updateOtherMark(forged, 3); // but the transport names terminal 3
    EXPECT_TRUE(sharer.items().isEmpty());

    drag(viewer, {1, 1}, {9, 9});
    ASSERT_EQ(sharer.items().size(), 1);
    // A revoke forged by another terminal leaves the viewer's mark.
    RMarkInfo revoke;
    revoke.setTermId(2);
    revoke.setOperateType(RMarkInfo::Revoke);
    sharer.marks.updateOtherMark(revoke, 3);
    EXPECT_EQ(sharer.items().size(), 1);
    // A viewer that is neither sharer nor host cannot clear everyone's marks.
    viewer.marks.slot_onClearMark(RShareMarkController::ClearEveryone);
    EXPECT_EQ(viewer.sent.back().operateType(), RMarkInfo::ClearAll);
    EXPECT_TRUE(viewer.items().isEmpty());
    EXPECT_EQ(sharer.items().size(), 1);
    // The host can.
    meeting.host = 3;
    other.marks.slot_onClearMark(RShareMarkController::ClearEveryone);
    EXPECT_TRUE(sharer.items().isEmpty());

    // While annotation is not allowed the sharer draws no received mark.
    sharer.marks.setMarkAllowed(false);
    drag(viewer, {1, 1}, {9, 9});
    EXPECT_TRUE(sharer.items().isEmpty());
    sharer.marks.setMarkAllowed(true);
    drag(viewer, {1, 1}, {9, 9});
    EXPECT_EQ(sharer.items().size(), 1);
}

// With the numbers lost on the way, a viewer's erasure still takes the mark
// it erased, found by its shape and place, and only that one; one that
// names no mark takes none.
TEST_F(MarkExchange, AnErasureWithoutItsNumberFindsItsMarkByShape)
{
    meeting.dropsNumbers = true;
    drag(viewer, {10, 10}, {20, 20});
    drag(viewer, {30, 30}, {40, 40});
    drag(viewer, {50, 50}, {60, 70});
    ASSERT_EQ(sharer.items().size(), 3);
    // The middle one, with the eraser.
    viewer.marks.slot_onMarkCtrlButtonClicked(RShareMarkController::Eraser);
    mouse(viewer.marks.graphicsMark(), QEvent::MouseButtonRelease, {35, 35}, Qt::LeftButton,
          Qt::NoButton);
    ASSERT_EQ(viewer.sent.back().operateType(), RMarkInfo::Erase);
    EXPECT_EQ(viewer.sent.back().labelType(), RMarkInfo::Line);
    std::vector<QLineF> left;
    for (QGraphicsItem *item : sharer.items())
        left.push_back(static_cast<QGraphicsLineItem *>(item)->line());
    std::sort(left.begin(), left.end(),
              [](const QLineF &a, const QLineF &b) { return a.x1() < b.x1(); });
    // At the sharer's 1.5 times the viewer's size.
    EXPECT_EQ(left, (std::vector<QLineF>{QLineF(15, 15, 30, 30), QLineF(75, 75, 90, 105)}));
    EXPECT_EQ(other.items().size(), 2);

    // The same erasure again names a mark already gone: no other goes.
    RMarkInfo again = viewer.sent.back();
    again.setMarkNum(0);
    sharer.marks.updateOtherMark(again, viewer.term);
    EXPECT_EQ(sharer.items().size(), 2);

    // Erasing all its own sends one erasure a mark, each found.
    viewer.marks.slot_onClearMark(RShareMarkController::ClearOwn);
    EXPECT_TRUE(sharer.items().isEmpty());
    EXPECT_TRUE(other.items().isEmpty());
    EXPECT_EQ(sharer.marks.otherMarkCount(), 0);
}

TEST_F(MarkExchange, ClearOwnSendsErasuresAndClearOthersStaysLocal)
{
    drag(viewer, {10, 10}, {20, 20});
    drag(viewer, {30, 30}, {40, 40});
    drag(other, {100, 100}, {200, 200});
    ASSERT_EQ(sharer.items().size(), 3);
    viewer.sent.clear();
    viewer.marks.slot_onClearMark(RShareMarkController::ClearOwn);
    ASSERT_EQ(viewer.sent.size(), 2u);
    for (const RMarkInfo &r : viewer.sent)
        EXPECT_EQ(r.operateType(), RMarkInfo::Erase);
    EXPECT_EQ(viewer.items().size(), 1); // the other viewer's mark stays
    EXPECT_EQ(sharer.items().size(), 1);
    EXPECT_EQ(other.items().size(), 1);

    other.sent.clear();
    sharer.marks.slot_onClearMark(RShareMarkController::ClearOthers);
    EXPECT_TRUE(sharer.items().isEmpty());
    EXPECT_TRUE(sharer.sent.empty());
    EXPECT_EQ(other.items().size(), 1);
    // Forgotten marks are no longer erasable by number: nothing left dangles.
    RMarkInfo erase;
    erase.setTermId(3);
    erase.setOperateType(RMarkInfo::Erase);
    erase.setMarkNum(0);
    sharer.marks.updateOtherMark(erase, 3);
    EXPECT_EQ(sharer.marks.otherMarkCount(), 0);
}

TEST_F(MarkExchange, ViewerModeStartsTheLinePenAndTheClearTimer)
{
    EXPECT_EQ(viewer.marks.graphicsMarkType(), int(RGraphicsMark::MarkLine));
    EXPECT_EQ(viewer.marks.pen().color(), QColor(Qt::red));
    EXPECT_EQ(viewer.marks.pen().width(), 1);
    EXPECT_TRUE(viewer.marks.getMarkState());
    ASSERT_NE(viewer.marks.clearMarkTimer(), nullptr);
    EXPECT_TRUE(viewer.marks.clearMarkTimer()->isActive());
    EXPECT_EQ(viewer.marks.clearMarkTimer()->interval(), 10000);
    // The sharer runs no timer.
    EXPECT_EQ(sharer.marks.clearMarkTimer(), nullptr);
    EXPECT_FALSE(sharer.marks.getMarkState());
    EXPECT_EQ(sharer.marks.graphicsMarkType(), int(RGraphicsMark::MarkCurve));

    // The timer's tick empties the viewer's canvas and records.
    drag(viewer, {10, 10}, {20, 20});
    viewer.marks.slot_clearMarkTimerout();
    EXPECT_TRUE(viewer.items().isEmpty());
    EXPECT_EQ(viewer.marks.ownMarkCount(), 0);
    viewer.marks.slot_onMarkCtrlButtonClicked(RShareMarkController::Undo);
    EXPECT_EQ(viewer.sent.size(), 1u); // nothing left to undo
}

TEST_F(MarkExchange, TheConfiguredIntervalAndZeroSwitchTheTimerOff)
{
    for (int interval : {2500, 0}) {
        QSettings(Wendrill::getAppConfigPath() + "davevo.ini", QSettings::IniFormat)
            .setValue("/sharemark/ScreenLabelRemoveAllTimer", interval);
        Window w{meeting, 7, QRect(0, 0, 800, 600), false};
        w.marks.beginMark(QRect(0, 0, 400, 300), 7, -1);
        ASSERT_NE(w.marks.clearMarkTimer(), nullptr);
        EXPECT_EQ(w.marks.clearMarkTimer()->isActive(), interval != 0) << interval;
        if (interval) {
            EXPECT_EQ(w.marks.clearMarkTimer()->interval(), interval);
        }
        w.marks.onStopMarkClicked();
        EXPECT_FALSE(w.marks.clearMarkTimer()->isActive());
    }
}

TEST_F(MarkExchange, WithdrawnPermissionEndsTheViewersStrokeWithTheTip)
{
    RGraphicsMark *canvas = viewer.marks.graphicsMark();
    mouse(canvas, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    mouse(canvas, QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(canvas->isDragging());
    // The presenter's order on a withdrawal.
    viewer.marks.shareStopMark(true);
    viewer.marks.onStopMarkClicked();
    mouse(canvas, QEvent::MouseButtonRelease, {60, 60}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(viewer.sent.empty());
    EXPECT_TRUE(viewer.items().isEmpty());
    EXPECT_FALSE(viewer.marks.getMarkState());
    ASSERT_EQ(viewer.tips.size(), 1u);
    EXPECT_EQ(viewer.tips[0], QString("The sharing party has revoked the annotation permission"));
    EXPECT_EQ(viewer.stopped, 1);
    EXPECT_EQ(viewer.hidden, 1);
    EXPECT_TRUE(canvas->isHidden());
    // Ending again, not running: no second stop, no tip, but the hide.
    viewer.marks.onStopMarkClicked();
    EXPECT_EQ(viewer.stopped, 1);
    EXPECT_EQ(viewer.tips.size(), 1u);
    EXPECT_EQ(viewer.hidden, 2);
}

TEST_F(MarkExchange, PenChoicesFollowTheToolCodes)
{
    struct Row
    {
        int shape, penMode, type;
    };
    for (const Row r : {Row{0, 1, 6}, Row{1, 2, 3}, Row{2, 4, 5}, Row{3, 5, 65546}}) {
        sharer.marks.slot_onPenStyleChange(r.shape);
        EXPECT_EQ(sharer.marks.penMode(), r.penMode);
        EXPECT_EQ(sharer.marks.graphicsMarkType(), r.type);
        EXPECT_EQ(sharer.marks.graphicsMark()->markType(), r.type);
        EXPECT_TRUE(sharer.marks.graphicsMark()->isMarking());
    }
    sharer.marks.slot_onMarkCtrlButtonClicked(RShareMarkController::Pointer);
    EXPECT_FALSE(sharer.marks.graphicsMark()->isMarking());
    EXPECT_EQ(sharer.marks.penMode(), 0);
    sharer.marks.slot_onMarkCtrlButtonClicked(RShareMarkController::Eraser);
    EXPECT_TRUE(sharer.marks.graphicsMark()->isEraser());
    sharer.marks.slot_onMarkCtrlButtonClicked(RShareMarkController::Pen);
    EXPECT_TRUE(sharer.marks.graphicsMark()->isMarking());
    EXPECT_EQ(sharer.marks.graphicsMark()->markType(), 65546);
    // Leaving the highlighter restores full alpha on the current colour.
    sharer.marks.slot_changeColorType(QColor(10, 20, 30));
    sharer.marks.slot_changPenAlpha(1);
    EXPECT_EQ(sharer.marks.pen().color(), QColor(10, 20, 30, 63));
    sharer.marks.slot_changPenAlpha(0);
    EXPECT_EQ(sharer.marks.pen().color(), QColor(10, 20, 30, 255));
    EXPECT_EQ(sharer.marks.graphicsMark()->pen().color(), QColor(10, 20, 30, 255));

    // Pen code 3 with no shape chosen yet shows no canvas.
    Window fresh{meeting, 9, QRect(0, 0, 800, 600), true};
    fresh.marks.slot_onMarkCtrlButtonClicked(RShareMarkController::Pen);
    EXPECT_EQ(fresh.marks.graphicsMark(), nullptr);
}

TEST_F(MarkExchange, TheSharersToolBarDrivesTheMarksAndLeavesNoExclusionBehind)
{
    PelmarkShareMarkControlWidget *panel = sharer.marks.markControlWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(1920 / 2 - panel->width() / 2, 60 + 123));
    EXPECT_EQ(sharer.marks.markContrlToolBar()->itemCount(), 7);
    EXPECT_TRUE(sharer.excluded.count(sharer.marks.markContrlToolBar()->winId()));
    EXPECT_TRUE(sharer.marks.penWidget()->isFreeCurveVisible());

    // The shape pop-up's rectangle, then a drag, then the bar's "CleanUp".
    ASSERT_TRUE(QMetaObject::invokeMethod(sharer.marks.penWidget()->findChild<QWidget *>("rectPtn"),
                                          "click"));
    EXPECT_EQ(sharer.marks.graphicsMarkType(), int(RGraphicsMark::MarkRect));
    EXPECT_EQ(sharer.marks.markContrlToolBar()->item("penWidget")->property("CurStyle").toInt(), 1);
    drag(sharer, {10, 10}, {90, 90});
    EXPECT_EQ(sharer.items().size(), 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(sharer.marks.markContrlToolBar()->item("clearWidget"),
                                          "signal_clicked"));
    EXPECT_TRUE(sharer.items().isEmpty());
    EXPECT_EQ(sharer.sent.back().operateType(), RMarkInfo::ClearAll);
    // The width pop-up sets the pen.
    ASSERT_TRUE(QMetaObject::invokeMethod(
        sharer.marks.penWidthWidget()->findChild<QWidget *>("thireWidthPtn"), "click"));
    EXPECT_EQ(sharer.marks.pen().width(), 3);

    // "Stow" ends annotation: the tools go, and with them every exclusion.
    ASSERT_TRUE(QMetaObject::invokeMethod(sharer.marks.markContrlToolBar()->item("quitWidget"),
                                          "signal_clicked"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(sharer.excluded.empty());
    EXPECT_EQ(sharer.hidden, 1);
}

TEST_F(MarkExchange, TheViewersToolBarIsTheShortOneAtTheTop)
{
    PelmarkShareMarkControlWidget *panel = viewer.marks.markControlWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pos(), QPoint(2560 / 2 - panel->width() / 2, 4));
    EXPECT_EQ(viewer.marks.markContrlToolBar()->itemCount(), 5);
    EXPECT_FALSE(viewer.marks.penWidget()->isFreeCurveVisible());
    EXPECT_TRUE(viewer.excluded.count(panel->winId()));
    // The colour pop-up's highlighter reaches the pen.
    ASSERT_TRUE(QMetaObject::invokeMethod(
        viewer.marks.penColorWidget()->findChild<QWidget *>("toolButton"), "click"));
    EXPECT_TRUE(viewer.marks.isHighlighter());
    EXPECT_EQ(viewer.marks.pen().color().alpha(), 63);
    // The clear pop-up's "clear what I drew".
    drag(viewer, {10, 10}, {20, 20});
    viewer.marks.clearWidget()->slot_itemClicked(viewer.marks.clearWidget()->list()->item(1));
    EXPECT_EQ(viewer.sent.back().operateType(), RMarkInfo::Erase);
    EXPECT_TRUE(sharer.items().isEmpty());
    viewer.marks.onStopMarkClicked();
    EXPECT_TRUE(viewer.excluded.empty());
    EXPECT_EQ(viewer.marks.markContrlToolBar()->itemCount(), 7);
}

TEST_F(MarkExchange, TheToolsAndTheCanvasGoWhereTheSharedScreenIs)
{
    // A viewer whose screen lies below another one.
    Window lower{meeting, 8, QRect(0, 1080, 1920, 1080), false};
    lower.marks.beginMark(QRect(100, 1200, 800, 450), 8, -1);
    PelmarkShareMarkControlWidget *panel = lower.marks.markControlWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pos(), QPoint(1920 / 2 - panel->width() / 2, 1080 + 4));
    EXPECT_EQ(lower.marks.graphicsMark()->geometry(), QRect(100, 1200, 800, 450));
    EXPECT_EQ(lower.marks.graphicsMark()->scene()->sceneRect(), QRectF(0, 0, 800, 450));
    // A sharer whose screen lies right of another one.
    Window right{meeting, 9, QRect(1920, 0, 1920, 1080), true};
    right.marks.startMark();
    EXPECT_EQ(right.marks.markControlWidget()->x(),
              1920 + 1920 / 2 - right.marks.markControlWidget()->width() / 2);
    EXPECT_EQ(right.marks.graphicsMark()->geometry(), QRect(1920, 0, 1920, 1080));
}

} // namespace
