#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/ZQNewLayout.h"

namespace Zq {

// Equal items in one row or column of the contents rectangle: every item of
// the same ratio-shaped size, never below the minimum, the spacing growing
// with the free room up to a maximum, the group centred and each item placed
// by the alignment. Shows at most as many items as fit. Used from its
// owner's thread only.
class RTCSHARED_EXPORT ZQNewBoxLayout : public ZQNewLayout
{
public:
    explicit ZQNewBoxLayout(int margin = -1, int spacing = -1);

    void setOrientation(eOrientation orientation) { m_orientation = orientation; }
    eOrientation orientation() const { return m_orientation; }
    void setMaxSpace(int space) { m_maxSpace = space; }
    int getRealSpace() const { return m_realSpacing; }

    virtual void setWidthHeightRation(const double &ratio);
    virtual void setItemMinimumSize(const RSize &size);
    virtual void setMaxCount(const int &count);
    // The maximum count the last pass allowed.
    virtual int getMaxCount() const { return m_maxCount; }
    virtual void setItemCount(const int &count);
    virtual void setItemAndGemotry(const int &count, RRect geometry);
    // The box's own changed flag, cleared by reading.
    virtual bool isItemChanged();

protected:
    void doLayout() override;

private:
    int computeMaxCount();
    RSizeF getRealSize(const RRect &rect, int n, int space, double ratio) const;
    void getSpace(int n, const RSizeF &size, int &space, RRect &rect) const;
    void clearAllItem();
    void handleLayoutMemory(int count);

    eOrientation m_orientation = Horizontal;
    int m_sizingSpacing;
    int m_realSpacing;
    double m_ratio = -1.0;
    double m_defaultRatio = 16.0 / 9.0;
    int m_maxCount = 0;
    int m_configuredMaxCount = 0;
    int m_itemCount = 0;
    RSize m_itemMinSize;
    bool m_itemChanged = false;
    int m_maxSpace = 0;
};

} // namespace Zq
