#pragma once

#include <QColor>
#include <QString>

#include <optional>

#include "mivarexannotation_export.h"

namespace Zq::RDaveVOView {

// One annotation operation as the participants exchange it: a mark added, a
// terminal's latest mark revoked, all marks cleared, or one mark erased. The
// points are in the sender's canvas pixels; `resolutionX`/`resolutionY` give
// that canvas's size so that a receiver can scale.
class MIVAREXANNOTATION_EXPORT RMarkInfo
{
public:
    enum OperateType { Add = 1, Revoke = 2, ClearAll = 3, Erase = 6 };
    enum LabelType { Arrow = 1, Line = 2, Rectangle = 3 };
    enum LineType { Solid = 1, OtherStyle = 2, Translucent = 3 };

    RMarkInfo() = default;
    RMarkInfo(const RMarkInfo &) = default;
    RMarkInfo &operator=(const RMarkInfo &) = default;

    int markNum() const { return m_markNum; }
    void setMarkNum(int v) { m_markNum = v; }
    int termId() const { return m_termId; }
    void setTermId(int v) { m_termId = v; }
    int operateType() const { return m_operateType; }
    void setOperateType(int v) { m_operateType = v; }
    int labelType() const { return m_labelType; }
    void setLabelType(int v) { m_labelType = v; }
    int labelSize() const { return m_labelSize; }
    void setLabelSize(int v) { m_labelSize = v; }
    int labelColor() const { return m_labelColor; }
    void setLabelColor(int v) { m_labelColor = v; }
    int lineType() const { return m_lineType; }
    void setLineType(int v) { m_lineType = v; }
    double leftUpPointX() const { return m_leftUpPointX; }
    void setLeftUpPointX(double v) { m_leftUpPointX = v; }
    double leftUpPointY() const { return m_leftUpPointY; }
    void setLeftUpPointY(double v) { m_leftUpPointY = v; }
    double rightDownPointX() const { return m_rightDownPointX; }
    void setRightDownPointX(double v) { m_rightDownPointX = v; }
    double rightDownPointY() const { return m_rightDownPointY; }
    void setRightDownPointY(double v) { m_rightDownPointY = v; }
    int resolutionX() const { return m_resolutionX; }
    void setResolutionX(int v) { m_resolutionX = v; }
    int resolutionY() const { return m_resolutionY; }
    void setResolutionY(int v) { m_resolutionY = v; }

    // #rrggbb read as the number 0xRRGGBB; alpha is not carried (a
    // translucent pen travels as line type 3).
    static int colorToInt(const QColor &color);
    // The number as six lower-case hexadecimal digits behind "#".
    static QColor intToColor(int value);

    // Largest pen width a peer may ask for; wider strokes are refused so
    // that a record cannot make every repaint of the canvas expensive.
    static constexpr int kMaxLabelSize = 64;

    // A record received from another participant, checked before it is
    // used: the sender is the terminal the transport named, so the record's
    // own terminal id must agree with it; an added mark needs a resolution
    // above 0, finite points (clamped to the sender's canvas), a size of 1 to
    // 64, a colour within 0xFFFFFF and a shape and line type of their sets.
    // Returns the record to use (points clamped), or nothing with the reason
    // in `why`.
    static std::optional<RMarkInfo> checkedPeerRecord(const RMarkInfo &record, int senderTermId,
                                                      QString *why);

private:
    int m_markNum = 0;
    int m_termId = 0;
    int m_operateType = 0;
    int m_labelType = 0;
    int m_labelSize = 0;
    int m_labelColor = 0;
    int m_lineType = 0;
    double m_leftUpPointX = 0;
    double m_leftUpPointY = 0;
    double m_rightDownPointX = 0;
    double m_rightDownPointY = 0;
    int m_resolutionX = 0;
    int m_resolutionY = 0;
};

} // namespace Zq::RDaveVOView
