#pragma once

#include "platform/corelib/RMutex.h"
#include "qtcore/reflect/RReflectBase.h"
#include "render/RAbstractRenderCallback.h"
#include "render/RenderItem.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>

#include "mivarexvideo_export.h"

class QHBoxLayout;
class RRenderRect;

namespace Zq {
class ROpenglRenderWidget;
class RRenderFrame;
} // namespace Zq

namespace Zq::RDaveVOView {

// The video of a member who joined as audience: the one composed stream the
// service sends to the audience (stream 10000) over the whole widget, with
// an optional caption naming it. GUI thread, except the frame entries
// (renderFrame, OnRenderFramecallback), which run on the thread that
// delivers frames and hand them on without a copy. Created by name
// ("RAudienceRenderWidget"): the meeting window finds it through the
// reflection factory and drives it through its invokable operations and its
// frame sink, without linking this library.
class MIVAREXVIDEO_EXPORT RAudienceRenderWidget : public QWidget,
                                                  public Zq::RAbstractRenderCallback,
                                                  public RReflectBase
{
    Q_OBJECT
public:
    static constexpr unsigned int kStreamId = 10000;

    explicit RAudienceRenderWidget(QWidget *parent = nullptr);
    ~RAudienceRenderWidget() override;

    // Any thread: forwarded to the stream's channel, dropped while none is
    // open. Always 0.
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override;
    // Whole frames are not taken: the audience stream comes as planes.
    int renderFrame(Zq::RRenderFrame *) override { return 0; }
    int renderFrame(Zq::RRenderFrame &) override { return 0; }
    void OnRenderFramecallback(int, int, int, unsigned char *y, unsigned char *u, unsigned char *v,
                               int width, int height);

    // name in UTF-8.
    Q_INVOKABLE void updateCasStreamState(const std::string &name);
    Q_INVOKABLE void updateCasStreamNameVisible(bool show);
    // which 1 sets the caption's text colour, 2 its background; a positive
    // pixel size changes the caption font.
    void updateCasStreamNameParam(QColor text, QColor background, int pixelSize, int which);
    Q_INVOKABLE void updateIncomingRenderRect();
    // Closes the stream; the next show opens it again.
    Q_INVOKABLE void clear();

    // The INI file the caption's colours and font come from; "davevo.ini"
    // in the application's configuration folder unless set.
    void setSettingsPath(const QString &path) { m_settingsPath = path; }

    Zq::ROpenglRenderWidget *renderView() const;
    bool hasStream() const;
    // The open stream's channel, or null (for tests and tools).
    Zq::RAbstractRenderCallback *streamSink() const;
    const Zq::RenderItem &captionItem() const { return m_nickNameItem; }
    const QFont &captionFont() const { return m_nickNameFont; }
    bool captionShown() const { return m_captionShown; }

Q_SIGNALS:
    void signal_sizeChanged(int w, int h, int pri = 0, bool blReSelectVideo = false);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    RRenderRect streamRect() const;
    QString settingsPath() const;
    void sendCaption();

    QHBoxLayout *m_layout = nullptr;
    // A child: it goes with this widget.
    QPointer<Zq::ROpenglRenderWidget> m_renderWidget;
    Zq::RenderItem m_nickNameItem;
    QFont m_nickNameFont;
    bool m_captionShown = false;
    QString m_settingsPath;
    // The stream's channel: opened and dropped on the GUI thread, used by the
    // frame thread. A frame is forwarded whole under the lock, so the stream
    // is deleted only when no frame is being handed to it.
    mutable Zq::RMutex m_sinkLock;
    Zq::RAbstractRenderCallback *m_sink ZQ_GUARDED_BY(m_sinkLock) = nullptr;
};

} // namespace Zq::RDaveVOView
