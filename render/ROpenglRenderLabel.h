#pragma once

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
// any thread; they are stored and painted on the GUI thread. Clicks pass
// through to the widget below.
class DORVASH_EXPORT ROpenglRenderLabel : public QLabel
{
    Q_OBJECT
public:
    ROpenglRenderLabel(QString text, RCriticalSectionWrapper &lock, QWidget *parent);
    ~ROpenglRenderLabel() override;

    // Any thread: the item reaches the label through a queued signal.
    void updateState(RenderItem::eType type, const RenderItem &item);
    void setRenderType(int type);
    // A Qt font description; the stored font is scaled by the display ratio.
    void setLabelFont(const QString &description);
    void setNickNameFont(const QString &description);
    int textRectWidth() const;
    static RenderItem defaultOutsideItem();

    // What the label holds and where it last painted (GUI thread).
    bool hasItem(RenderItem::eType type) const;
    RenderItem item(RenderItem::eType type) const;
    QRect textRect() const { return m_textRect; }
    QRect imageRect() const { return m_imageRect; }
    QRect backgroundRect() const { return m_backgroundRect; }
    int maxNickNameWidth() const { return m_maxNickNameWidth; }
    const QFont &nickNameFont() const { return m_font; }
    int repaintRequests() const { return m_repaintRequests; }

signals:
    void signal_updateState(Zq::RenderItem::eType type, const Zq::RenderItem &item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    virtual void drawOutside(QPainter &painter);
    virtual void drawFlagRect(QPainter &painter);
    virtual void drawNickName(QPainter &painter);
    virtual void drawMuteImage(QPainter &painter);
    virtual void drawImage(QPainter &painter);
    virtual void drawSharePauseImage(QPainter &painter);
    virtual bool hasImage() const;

private slots:
    void slot_updateState(Zq::RenderItem::eType type, const Zq::RenderItem &item);

private:
    void slot_updateState_default(RenderItem::eType type, const RenderItem &item);
    void slot_updateState_openGLES(RenderItem::eType type, const RenderItem &item);
    bool storeItem(RenderItem::eType type, const RenderItem &item);
    static int getCurrentRenderNickNameWidth();
    int imageDefaultWidth() const;
    int imageDefaultHeight() const;
    int itemDefaultSpace() const { return 2; }
    int rectDefaultHeight() const;

    std::map<RenderItem::eType, RenderItem> m_items;
    QRect m_backgroundRect;
    QRect m_textRect;
    QRect m_imageRect;
    int m_textWidth = 0;
    QFont m_font;
    int m_maxNickNameWidth = 142;
    int m_renderType = 0;
    int m_repaintRequests = 0;
};

} // namespace Zq
