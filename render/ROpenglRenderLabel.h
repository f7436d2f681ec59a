#pragma once

#include "platform/corelib/RThreadChecker.h"
#include "render/RenderItem.h"

#include <QFont>
#include <QLabel>
#include <QRect>

#include <map>

#include "dorvash_export.h"

namespace Zq {

class RCriticalSectionWrapper;

// The overlay over one stream: keeps one item per type and paints the
// nickname box, the microphone image and the border. Items may arrive from
// any thread; they are stored and painted on the GUI thread, the thread that
// makes the label (m_gui), which alone touches its state. Clicks pass
// through to the widget below.
class DORVASH_EXPORT ROpenglRenderLabel : public QLabel
{
    Q_OBJECT
public:
    ROpenglRenderLabel(QString text, RCriticalSectionWrapper &lock, QWidget *parent);
    ~ROpenglRenderLabel() override;

    // Any thread: the item reaches the label through a queued signal.
    void updateState(RenderItem::eType type, const RenderItem &item);
    // The others: GUI thread.
    void setRenderType(int type);
    // A Qt font description; the stored font is scaled by the display ratio.
    void setLabelFont(const QString &description);
    void setNickNameFont(const QString &description);
    int textRectWidth() const;
    static RenderItem defaultOutsideItem();

    // What the label holds and where it last painted (GUI thread).
    bool hasItem(RenderItem::eType type) const;
    RenderItem item(RenderItem::eType type) const;
    QRect textRect() const;
    QRect imageRect() const;
    QRect backgroundRect() const;
    int maxNickNameWidth() const;
    const QFont &nickNameFont() const;
    int repaintRequests() const;

signals:
    void signal_updateState(Zq::RenderItem::eType type, const Zq::RenderItem &item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    virtual void drawOutside(QPainter &painter) ZQ_REQUIRES(m_gui);
    virtual void drawFlagRect(QPainter &painter) ZQ_REQUIRES(m_gui);
    virtual void drawNickName(QPainter &painter) ZQ_REQUIRES(m_gui);
    virtual void drawMuteImage(QPainter &painter) ZQ_REQUIRES(m_gui);
    virtual void drawImage(QPainter &painter) ZQ_REQUIRES(m_gui);
    virtual void drawSharePauseImage(QPainter &painter) ZQ_REQUIRES(m_gui);
    virtual bool hasImage() const ZQ_REQUIRES(m_gui);

private slots:
    void slot_updateState(Zq::RenderItem::eType type, const Zq::RenderItem &item);

private:
    void slot_updateState_default(RenderItem::eType type, const RenderItem &item)
        ZQ_REQUIRES(m_gui);
    void slot_updateState_openGLES(RenderItem::eType type, const RenderItem &item)
        ZQ_REQUIRES(m_gui);
    bool storeItem(RenderItem::eType type, const RenderItem &item) ZQ_REQUIRES(m_gui);
    static int getCurrentRenderNickNameWidth();
    int imageDefaultWidth() const;
    int imageDefaultHeight() const;
    int itemDefaultSpace() const { return 2; }
    int rectDefaultHeight() const ZQ_REQUIRES(m_gui);

    // The GUI thread.
    RThreadChecker m_gui;
    std::map<RenderItem::eType, RenderItem> m_items ZQ_GUARDED_BY(m_gui);
    QRect m_backgroundRect ZQ_GUARDED_BY(m_gui);
    QRect m_textRect ZQ_GUARDED_BY(m_gui);
    QRect m_imageRect ZQ_GUARDED_BY(m_gui);
    int m_textWidth ZQ_GUARDED_BY(m_gui) = 0;
    QFont m_font ZQ_GUARDED_BY(m_gui);
    int m_maxNickNameWidth ZQ_GUARDED_BY(m_gui) = 142;
    int m_renderType ZQ_GUARDED_BY(m_gui) = 0;
    int m_repaintRequests ZQ_GUARDED_BY(m_gui) = 0;
};

} // namespace Zq
