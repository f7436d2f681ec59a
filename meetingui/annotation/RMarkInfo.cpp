#include "meetingui/annotation/RMarkInfo.h"

#include "platform/corelib/RLog.h"

#include <algorithm>
#include <cmath>

namespace Zq::RDaveVOView {

namespace {

// The six lower-case hexadecimal digits of a packed colour.
QString hexOf(int value)
{
    return QString::number(value & 0xFFFFFF, 16).rightJustified(6, '0');
}

} // namespace

int RMarkInfo::colorToInt(const QColor &color)
{
    // #rrggbb read as a number is the colour's red, green and blue packed.
    const int value = static_cast<int>(color.rgb() & 0xFFFFFF);
    if (Zq::RLog::isEnabled(1))
        rtraceLog(1, "RMarkInfo::colorToInt:{0}", hexOf(value).toStdString());
    return value;
}

QColor RMarkInfo::intToColor(int value)
{
    // The colour "#rrggbb" names, without writing and parsing the name.
    const int rgb = value & 0xFFFFFF;
    if (Zq::RLog::isEnabled(1))
        rtraceLog(1, "RMarkInfo::intToColor:{0}", (QStringLiteral("#") + hexOf(rgb)).toStdString());
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

std::optional<RMarkInfo> RMarkInfo::checkedPeerRecord(const RMarkInfo &record, int senderTermId,
                                                      QString *why)
{
    auto refuse = [why](const QString &reason) -> std::optional<RMarkInfo> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (record.termId() != senderTermId)
        return refuse(QStringLiteral("terminal %1 in a record sent by terminal %2")
                          .arg(record.termId())
                          .arg(senderTermId));
    switch (record.operateType()) {
    case Revoke:
    case ClearAll:
        // Each acts on the sender's own records, which the receiver looks up.
        return record;
    case Erase:
        // An erasure may name its mark by shape and place as well as by
        // number (the call server passes no number on): a shape is checked
        // as an added mark's is.
        if (record.labelType() < Arrow || record.labelType() > Rectangle)
            return record;
        break;
    case Add:
        break;
    default:
        return refuse(QStringLiteral("unknown operation %1").arg(record.operateType()));
    }
    if (record.resolutionX() <= 0 || record.resolutionY() <= 0)
        return refuse(
            QStringLiteral("resolution %1x%2").arg(record.resolutionX()).arg(record.resolutionY()));
    if (record.labelType() < Arrow || record.labelType() > Rectangle)
        return refuse(QStringLiteral("unknown shape %1").arg(record.labelType()));
    if (record.lineType() < Solid || record.lineType() > Translucent)
        return refuse(QStringLiteral("unknown line type %1").arg(record.lineType()));
    if (record.labelSize() < 1 || record.labelSize() > kMaxLabelSize)
        return refuse(QStringLiteral("size %1").arg(record.labelSize()));
    if (record.labelColor() < 0 || record.labelColor() > 0xFFFFFF)
        return refuse(QStringLiteral("colour %1").arg(record.labelColor()));
    const double points[] = {record.leftUpPointX(), record.leftUpPointY(), record.rightDownPointX(),
                             record.rightDownPointY()};
    for (double p : points)
        if (!std::isfinite(p))
            return refuse(QStringLiteral("a point that is not a number"));
    RMarkInfo out = record;
    const double w = record.resolutionX();
    const double h = record.resolutionY();
    out.setLeftUpPointX(std::clamp(record.leftUpPointX(), 0.0, w));
    out.setLeftUpPointY(std::clamp(record.leftUpPointY(), 0.0, h));
    out.setRightDownPointX(std::clamp(record.rightDownPointX(), 0.0, w));
    out.setRightDownPointY(std::clamp(record.rightDownPointY(), 0.0, h));
    return out;
}

} // namespace Zq::RDaveVOView
