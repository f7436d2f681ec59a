#pragma once

// The mark record as the RTC facade carries it, both ways: the share window
// sends RShareMarkController's records through the facade's annotation call
// and hands the facade's reports back, with the terminal the transport
// named as the sender (the facade's user id field).

#include "meetingui/annotation/RMarkInfo.h"
#include "rtcrecords/RFacadeRecords.h"

namespace Zq::RDaveVOView {

inline rudvane::RAnnotationInfo toAnnotationInfo(const RMarkInfo &r)
{
    rudvane::RAnnotationInfo info;
    info.userId = r.termId();
    info.operateType = r.operateType();
    info.labelType = r.labelType();
    info.labelSize = r.labelSize();
    info.labelColor = r.labelColor();
    info.lineType = r.lineType();
    info.leftUpX = static_cast<float>(r.leftUpPointX());
    info.leftUpY = static_cast<float>(r.leftUpPointY());
    info.rightDownX = static_cast<float>(r.rightDownPointX());
    info.rightDownY = static_cast<float>(r.rightDownPointY());
    info.resolutionX = r.resolutionX();
    info.resolutionY = r.resolutionY();
    info.markNum = r.markNum();
    return info;
}

inline RMarkInfo fromAnnotationInfo(const rudvane::RAnnotationInfo &info)
{
    RMarkInfo r;
    r.setTermId(info.userId);
    r.setOperateType(info.operateType);
    r.setLabelType(info.labelType);
    r.setLabelSize(info.labelSize);
    r.setLabelColor(info.labelColor);
    r.setLineType(info.lineType);
    r.setLeftUpPointX(info.leftUpX);
    r.setLeftUpPointY(info.leftUpY);
    r.setRightDownPointX(info.rightDownX);
    r.setRightDownPointY(info.rightDownY);
    r.setResolutionX(info.resolutionX);
    r.setResolutionY(info.resolutionY);
    r.setMarkNum(info.markNum);
    return r;
}

} // namespace Zq::RDaveVOView
