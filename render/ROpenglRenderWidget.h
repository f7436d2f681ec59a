/*
 * Declares a QWidget that can sit in ordinary layouts while it offers the whole render interface
 * of its second base. Callers add a stream, deliver pictures through the returned callback and
 * later delete the stream by the same id; the work happens in the inner widget.
 */
#pragma once

#include "render/ROpenglBaseRenderWidget.h"

#include <QWidget>

#include "dorvash_export.h"

class QVBoxLayout;

namespace Zq {

class ROpenglRenderWidget_570;

// The render widget the programs place in their windows: a plain widget
// holding one OpenGL render widget and forwarding the render operations to it.
class DORVASH_EXPORT ROpenglRenderWidget : public QWidget, public ROpenglBaseRenderWidget
{
    Q_OBJECT
public:
    explicit ROpenglRenderWidget(QWidget *parent = nullptr);
    ~ROpenglRenderWidget() override;

    int init() override;
    int setConfiguration(const RRenderConfiguration &configuration) override;
    // The callback stays owned by the inner widget, so callers must not delete it.
    RAbstractRenderCallback *addIncomingRenderStream(unsigned int streamId, unsigned int zOrder,
                                                     RRenderRect rect) override;
    // Label geometry comes from rect.rectF as fractions of the inner widget, truncated to whole
    // pixels: x 0.5 and width 0.5 at 801 pixels give a label at 400, 400 wide.
    int updateIncomingRenderRect(unsigned int streamId, const RRenderRect &rect) override;
    // Returns -1 for an unknown id. The channel is retired rather than freed at once, because a
    // producer may still be delivering to it.
    int deleteIncomingRenderStream(unsigned int streamId) override;
    int startRender() override;
    int stopRender() override;
    int renderSizeChanged(int width, int height) override;
    int changeWindow(void *window) override;
    void updateVideoBuffer(RAbstractVideoBuffer *buffer) override;
    int changeSelectShowType(int type) override;
    void updateLayoutStyle(int style) override;
    int updateStreamState(unsigned int streamId, RenderItem::eType type,
                          const RenderItem &item) override;
    int updateFont(const std::string &font) override;

    void setRenderItemVisible(unsigned int streamId, bool visible) override;
    QRect getRenderRect(unsigned int streamId) override;
    void setRenderFlag(eRenderFlag flag) override;
    eRenderFlag renderFlag() const override;
    void updateRender(ROpenglChannel *channel, const unsigned char *y, const unsigned char *u,
                      const unsigned char *v, int width, int height) override;
    void updateRender() override;
    void initRender() override;
    int updateRenderSurface(int width, int height) override;
    void slot_update(ROpenglChannel *channel) override;
    void slot_update() override;
    void slot_q_update() override;
    void slot_text() override;
    void slot_timeout_render() override;

    // The OpenGL widget inside.
    ROpenglRenderWidget_570 *renderWidget() const { return m_child; }

private:
    // Owned here and deleted in the destructor; it is null only before the constructor sets it and
    // after that deletion.
    ROpenglRenderWidget_570 *m_child = nullptr;
    // Owned by this QWidget once setLayout has run.
    QVBoxLayout *m_layout = nullptr;
};

} // namespace Zq
