#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/RAbstractLayoutCalculate.h"
#include "rtcbusiness/shared/layout/ZQNewGridLayout.h"

#include <memory>
#include <string>

namespace Zq::RRtc {

// The gallery calculator: one grid, configured from the gallery file of the
// layout folder (written with its defaults when missing).
class RTCSHARED_EXPORT RAutoCalculate : public RAbstractLayoutCalculate
{
public:
    RAutoCalculate();
    // The gallery file of another folder (tests, other layout folders).
    explicit RAutoCalculate(const std::string &galleryFile);

    void setGeometry(const RRect &area) override;
    RRect geometry() const override;
    int setItemCount(int count) override;
    int setItemAndGemotry(const int &count, RRect area) override;
    void setItemMinimumSize(RSize size) override;
    std::list<RRenderRect> itemRects() const override;
    std::list<RRenderRect> renderRects() const override { return itemRects(); }
    void visitRenderRects(const RectVisitor &visit) const override;
    int renderRectCount() const override { return m_grid->count(); }
    int fixedCount() const override { return 0; }
    bool isItemChanged() override;
    int maxItemCount() const override;

    const Zq::ZQNewGridLayout &grid() const { return *m_grid; }
    const std::string &galleryFile() const { return m_galleryFile; }
    bool galleryFileExisted() const { return m_galleryFileExisted; }
    RSize minimumSize() const { return m_minSize; }

    // The gallery file under the application folder.
    static std::string defaultGalleryFile();

private:
    void configure();

    std::unique_ptr<Zq::ZQNewGridLayout> m_grid;
    int m_itemCount = 0;
    std::string m_galleryFile;
    bool m_galleryFileExisted = true;
    RSize m_minSize;
};

} // namespace Zq::RRtc
