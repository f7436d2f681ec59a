#pragma once

#include "render/RAbstractRender.h"

#include <QRect>

#include "dorvash_export.h"

class QWidget;

namespace Zq {

class ROpenglChannel;

// Common base of the OpenGL render widgets: harmless defaults for the render
// interface, plus the operations through which a stream channel and its
// widget talk to each other.
class DORVASH_EXPORT ROpenglBaseRenderWidget : public RAbstractRender
{
public:
    // How a channel hands a raw picture over.
    enum eRenderFlag {
        eRenderScale = 0,  // copied, widened to a multiple of 16; a repaint is requested
        eRenderDirect = 1, // handed to updateRender at once
        eRenderCopy = 2,   // copied unchanged; a repaint is requested
    };

    int init() override;
    int setConfiguration(const RRenderConfiguration &configuration) override;
    RAbstractRenderCallback *addIncomingRenderStream(unsigned int streamId, unsigned int zOrder,
                                                     RRenderRect rect) override;
    int updateIncomingRenderRect(unsigned int streamId, const RRenderRect &rect) override;
    int deleteIncomingRenderStream(unsigned int streamId) override;
    int startRender() override;
    int stopRender() override;
    int renderSizeChanged(int width, int height) override;
    int changeWindow(void *window) override;
    void updateVideoBuffer(RAbstractVideoBuffer *buffer) override;
    int changeSelectShowType(int type) override;
    int updateStreamState(unsigned int streamId, RenderItem::eType type,
                          const RenderItem &item) override;
    int updateFont(const std::string &font) override;

    ~ROpenglBaseRenderWidget() override;
    virtual QWidget *widget();
    virtual void setRenderItemVisible(unsigned int streamId, bool visible);
    virtual QRect getRenderRect(unsigned int streamId);
    virtual void setRenderFlag(eRenderFlag flag);
    virtual eRenderFlag renderFlag() const;
    virtual void updateRender(ROpenglChannel *channel, const unsigned char *y,
                              const unsigned char *u, const unsigned char *v, int width,
                              int height);
    virtual void updateRender();
    virtual void initRender();
    virtual int updateRenderSurface(int width, int height);
    virtual void slot_update(ROpenglChannel *channel);
    virtual void slot_update();
    virtual void slot_q_update();
    virtual void slot_text();
    virtual void slot_timeout_render();
};

} // namespace Zq
