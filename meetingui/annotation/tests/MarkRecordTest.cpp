/*
 * Checks the mark record as a plain value, as a packed colour, as input from a peer and as the
 * facade's own record type. The tests start from one valid record, filled(), and compare through
 * expectSame(). The peer tests spoil or stretch single fields of it and pass 12 as the expected
 * terminal id, the same id filled() sets, so changing one means changing the other. Values outside
 * a fixed set are refused, while finite points off the canvas are pulled back onto it.
 */
#include "meetingui/annotation/RMarkAnnotation.h"
#include "meetingui/annotation/RMarkInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Zq::RDaveVOView::RMarkInfo;

// A record that checkedPeerRecord accepts for terminal 12. The x and y values differ within each
// pair, so swapped fields show up, and 10.5 and 20.25 are exact in a float, which the facade test
// relies on.
RMarkInfo filled()
{
    RMarkInfo r;
    r.setMarkNum(7);
    r.setTermId(12);
    r.setOperateType(RMarkInfo::Add);
    r.setLabelType(RMarkInfo::Line);
    r.setLabelSize(4);
    r.setLabelColor(0xFF0000);
    r.setLineType(RMarkInfo::Solid);
    r.setLeftUpPointX(10.5);
    r.setLeftUpPointY(20.25);
    r.setRightDownPointX(300);
    r.setRightDownPointY(400);
    r.setResolutionX(1920);
    r.setResolutionY(1080);
    return r;
}

// Compares all thirteen fields one by one, with EXPECT so that a failure lists each field that
// differs. A field added to the record has to be added here too, or the copy and facade tests will
// not notice its loss.
void expectSame(const RMarkInfo &a, const RMarkInfo &b)
{
    EXPECT_EQ(a.markNum(), b.markNum());
    EXPECT_EQ(a.termId(), b.termId());
    EXPECT_EQ(a.operateType(), b.operateType());
    EXPECT_EQ(a.labelType(), b.labelType());
    EXPECT_EQ(a.labelSize(), b.labelSize());
    EXPECT_EQ(a.labelColor(), b.labelColor());
    EXPECT_EQ(a.lineType(), b.lineType());
    EXPECT_DOUBLE_EQ(a.leftUpPointX(), b.leftUpPointX());
    EXPECT_DOUBLE_EQ(a.leftUpPointY(), b.leftUpPointY());
    EXPECT_DOUBLE_EQ(a.rightDownPointX(), b.rightDownPointX());
    EXPECT_DOUBLE_EQ(a.rightDownPointY(), b.rightDownPointY());
    EXPECT_EQ(a.resolutionX(), b.resolutionX());
    EXPECT_EQ(a.resolutionY(), b.resolutionY());
}

TEST(MarkRecord, StartsAtZeroAndCopiesEveryField)
{
    // The right side sets markNum to 0 explicitly, so this holds only if a new record already
    // starts with 0 there.
    expectSame(RMarkInfo(), [] {
        RMarkInfo zero;
        zero.setMarkNum(0);
        return zero;
    }());
    const RMarkInfo r = filled();
    RMarkInfo copy(r);
    expectSame(copy, r);
    RMarkInfo assigned;
    assigned = r;
    expectSame(assigned, r);
    // The reference makes the next assignment a self-assignment, which must leave the values
    // intact.
    RMarkInfo &self = assigned;
    assigned = self;
    expectSame(assigned, r);
    // Each setter writes its own field only.
    RMarkInfo one;
    one.setResolutionY(5);
    EXPECT_EQ(one.resolutionX(), 0);
    EXPECT_EQ(one.resolutionY(), 5);
    EXPECT_EQ(one.markNum(), 0);
}

TEST(MarkRecord, ColourTravelsAsSixHexDigits)
{
    // packed holds red in the high byte and blue in the low one: QColor(0, 128, 0) becomes
    // 0x008000. back is the name of the colour after unpacking.
    struct Case
    {
        QColor colour;
        int packed;
        const char *back;
    };
    const Case cases[] = {
        {QColor(255, 0, 0), 0xFF0000, "#ff0000"},
        {QColor(0, 0, 255), 0x0000FF, "#0000ff"},
        {QColor(0, 0, 0), 0, "#000000"},
        {QColor(255, 255, 255), 0xFFFFFF, "#ffffff"},
        // Alpha is not carried: the highlighter travels as a line type.
        {QColor(0, 128, 0, 63), 0x008000, "#008000"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RMarkInfo::colorToInt(c.colour), c.packed) << c.back;
        EXPECT_EQ(RMarkInfo::intToColor(c.packed).name(), QString(c.back));
        // Unpacking always gives an opaque colour, also for the case that went in with alpha 63.
        EXPECT_EQ(RMarkInfo::intToColor(c.packed).alpha(), 255);
    }
    EXPECT_EQ(RMarkInfo::colorToInt(QColor(0, 0, 255)), 255);
}

TEST(MarkRecord, PeerRecordsOutsideTheirSetsAreRefused)
{
    // spoil changes a record that is otherwise good, so a refusal can only come from that change.
    // Lambdas without captures convert to the plain function pointer.
    struct Case
    {
        const char *what;
        void (*spoil)(RMarkInfo &);
    };
    const Case cases[] = {
        {"resolution x 0", [](RMarkInfo &r) { r.setResolutionX(0); }},
        {"resolution y 0", [](RMarkInfo &r) { r.setResolutionY(0); }},
        {"negative resolution", [](RMarkInfo &r) { r.setResolutionX(-1920); }},
        {"NaN point",
         [](RMarkInfo &r) { r.setLeftUpPointX(std::numeric_limits<double>::quiet_NaN()); }},
        {"infinite point",
         [](RMarkInfo &r) { r.setRightDownPointY(std::numeric_limits<double>::infinity()); }},
        {"size 0", [](RMarkInfo &r) { r.setLabelSize(0); }},
        {"size 65", [](RMarkInfo &r) { r.setLabelSize(65); }},
        {"size a million", [](RMarkInfo &r) { r.setLabelSize(1000000); }},
        {"negative colour", [](RMarkInfo &r) { r.setLabelColor(-1); }},
        {"colour above 0xFFFFFF", [](RMarkInfo &r) { r.setLabelColor(0x1000000); }},
        {"shape 0", [](RMarkInfo &r) { r.setLabelType(0); }},
        {"shape 4", [](RMarkInfo &r) { r.setLabelType(4); }},
        {"line type 0", [](RMarkInfo &r) { r.setLineType(0); }},
        {"line type 4", [](RMarkInfo &r) { r.setLineType(4); }},
        {"operation 0", [](RMarkInfo &r) { r.setOperateType(0); }},
        {"operation 4", [](RMarkInfo &r) { r.setOperateType(4); }},
        {"operation 5", [](RMarkInfo &r) { r.setOperateType(5); }},
        {"a foreign terminal id", [](RMarkInfo &r) { r.setTermId(99); }},
        {"a foreign terminal id on a clear",
         [](RMarkInfo &r) {
             // A clear is accepted without geometry, but the sender's id is still compared with
             // the expected one.
             r.setOperateType(RMarkInfo::ClearAll);
             r.setTermId(99);
         }},
    };
    for (const Case &c : cases) {
        RMarkInfo r = filled();
        c.spoil(r);
        // A new string for each case, so a reason left by an earlier one cannot satisfy the check.
        QString why;
        EXPECT_FALSE(RMarkInfo::checkedPeerRecord(r, 12, &why).has_value()) << c.what;
        EXPECT_FALSE(why.isEmpty()) << c.what;
    }
    // The good record passes unchanged; the bounds of the size pass.
    QString why;
    // Together with the refused 0 and 65 above, this fixes the size range at 1 to 64, both ends
    // included.
    for (int size : {1, 64}) {
        RMarkInfo r = filled();
        r.setLabelSize(size);
        const auto ok = RMarkInfo::checkedPeerRecord(r, 12, &why);
        ASSERT_TRUE(ok.has_value()) << size << why.toStdString();
        expectSame(*ok, r);
    }
}

TEST(MarkRecord, PeerPointsAreClampedToTheSendersCanvas)
{
    // Stretches each coordinate past one edge of the 1920 by 1080 canvas named in the record
    // itself. -50 and -0.5 become 0, 5000 becomes 1920 and 1e12 becomes 1080, so the far edge
    // itself is a legal position. These values are finite; NaN and infinity are refused instead.
    RMarkInfo r = filled();
    r.setLeftUpPointX(-50);
    r.setLeftUpPointY(1e12);
    r.setRightDownPointX(5000);
    r.setRightDownPointY(-0.5);
    // The reason is optional: null is passed when the caller does not want it.
    const auto ok = RMarkInfo::checkedPeerRecord(r, 12, nullptr);
    ASSERT_TRUE(ok.has_value());
    EXPECT_DOUBLE_EQ(ok->leftUpPointX(), 0);
    EXPECT_DOUBLE_EQ(ok->leftUpPointY(), 1080);
    EXPECT_DOUBLE_EQ(ok->rightDownPointX(), 1920);
    EXPECT_DOUBLE_EQ(ok->rightDownPointY(), 0);
    // Undo, erase and clear carry no geometry to check.
    for (int op : {RMarkInfo::Revoke, RMarkInfo::ClearAll, RMarkInfo::Erase}) {
        // Size, resolution and colour stay at their defaults. A resolution of 0 would get an added
        // mark refused, yet these operations pass.
        RMarkInfo bare;
        bare.setTermId(12);
        bare.setOperateType(op);
        EXPECT_TRUE(RMarkInfo::checkedPeerRecord(bare, 12, nullptr).has_value()) << op;
    }
}

TEST(MarkRecord, TravelsThroughTheFacadesRecordUnchanged)
{
    const RMarkInfo r = filled();
    const rudvane::RAnnotationInfo info = Zq::RDaveVOView::toAnnotationInfo(r);
    EXPECT_EQ(info.userId, 12);
    EXPECT_EQ(info.markNum, 7);
    // The facade's point is compared as a float. The way back gives the same double only because
    // 20.25 has an exact float form.
    EXPECT_FLOAT_EQ(info.leftUpY, 20.25f);
    expectSame(Zq::RDaveVOView::fromAnnotationInfo(info), r);
}

} // namespace
