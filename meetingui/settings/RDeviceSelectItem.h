#pragma once

#include "messages/RDevice_t.h"

#include <QString>
#include <QWidget>

#include "mivarexwindow_export.h"

class QHBoxLayout;
class QLabel;

namespace Zq::RDaveVOView {

// The picture of one device-menu row: a check icon for the current device
// and the device's text, elided past 230 pixels (times the display ratio).
// Never shown: the delegate fills it and grabs it for every row it paints.
class MIVAREXWINDOW_EXPORT RDeviceSelectItem : public QWidget
{
    Q_OBJECT
public:
    explicit RDeviceSelectItem(QWidget *parent = nullptr);
    ~RDeviceSelectItem() override;

    void setItem(const slothjson::RDevice_t &item);
    void setSelected(bool selected);
    void setHover(bool hovered);
    // Loads the meeting skin's sheet when the skin changed since the last
    // row; an unchanged skin reads nothing.
    void updateStyle();
    void loadStyleSheet(const QString &path);

    // The widest text shown whole, in pixels, at a display ratio.
    static int elideWidth(float ratio) { return static_cast<int>(230 * ratio); }
    QLabel *iconLabel() const { return m_icon; }
    QLabel *textLabel() const { return m_text; }
    QHBoxLayout *rowLayout() const { return m_layout; }
    int styleLoads() const { return m_styleLoads; }

private:
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    slothjson::RDevice_t m_item;
    float m_ratio = 1.0f;
    QString m_skin;
    int m_styleLoads = 0;
};

} // namespace Zq::RDaveVOView
