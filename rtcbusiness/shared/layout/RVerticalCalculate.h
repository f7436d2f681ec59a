#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/RAbstractLayoutCalculate.h"
#include "rtcbusiness/shared/layout/ZQNewBoxLayout.h"

#include <memory>
#include <string>

namespace Zq::RRtc {

// The calculator of a vertical strip of video windows: one vertical box
// configured from the box file of the layout folder (written with its
// defaults when missing). Its render list is filled up to the file's
// maximum count, so a strip always offers as many windows as it asks for.
class RTCSHARED_EXPORT RVerticalCalculate : public RAbstractLayoutCalculate
{
public:
    static constexpr int kDefaultMaxCount = 4;
    // The most places the render list is filled to, whatever the file asks:
    // a hand-edited count must not make every layout pass build millions of
    // rectangles.
    static constexpr int kMaxFilledCount = 64;

    RVerticalCalculate();
    // The box file of another folder.
    explicit RVerticalCalculate(const std::string &boxFile);

    void setGeometry(const RRect &area) override;
    RRect geometry() const override;
    int setItemCount(int count) override;
    int setItemAndGemotry(const int &count, RRect area) override;
    // A size counts when its width and height are both non-zero.
    void setItemMinimumSize(RSize size) override;
    std::list<RRenderRect> itemRects() const override;
    std::list<RRenderRect> renderRects() const override;
    // The box file's maximum count, read at each call.
    int fixedCount() const override;
    bool isItemChanged() override;

    RSize minimumSize() const { return m_minSize; }
    const Zq::ZQNewBoxLayout &box() const { return *m_box; }
    static std::string defaultBoxFile();

private:
    void configure();

    std::unique_ptr<Zq::ZQNewBoxLayout> m_box;
    std::string m_boxFile;
    int m_itemCount = 0;
    RSize m_minSize;
};

} // namespace Zq::RRtc
