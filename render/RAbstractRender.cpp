/*
 * Supplies defaults for a render target's optional calls: each answers -1 until overridden, except
 * the layout style, which is stored for layoutStyle().
 */
#include "render/RAbstractRender.h"

namespace Zq {

int RAbstractRender::setStopIncomingRenderStream(unsigned int, bool)
{
    return -1;
}

void RAbstractRender::updateLayoutStyle(int style)
{
    m_layoutStyle = style;
}

int RAbstractRender::updateStreamState(unsigned int, RenderItem::eType, const RenderItem &)
{
    return -1;
}

int RAbstractRender::updateFont(const std::string &)
{
    return -1;
}

} // namespace Zq
