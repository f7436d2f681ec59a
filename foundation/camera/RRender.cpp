#include "foundation/camera/RRender.h"

#include "render/RAbstractRenderWindow.h"
#include "render/ROpenglRenderWidget.h"

namespace Zq {

RAbstractRender *RRender::createRender(eRenderType type, RAbstractRenderWindow)
{
    switch (type) {
    case eRenderType1:
    case eRenderType2:
    case eRenderType3:
    case eRenderType5: {
        auto *widget = new ROpenglRenderWidget(nullptr);
        RAbstractRender *render = widget;
        render->init();
        return render;
    }
    default:
        return nullptr;
    }
}

void RRender::destroyRender(RAbstractRender *render)
{
    // Only this factory's widgets come here: the whole widget goes.
    delete dynamic_cast<ROpenglRenderWidget *>(render);
}

QString RFoundationMultimedia::version()
{
    return QStringLiteral("0.0.1");
}

} // namespace Zq

QString RFoundation::version()
{
    return Zq::RFoundationMultimedia::version();
}
