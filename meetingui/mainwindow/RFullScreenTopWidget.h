/*
 * Declares a strip of icon buttons that are addressed by type and report clicks through one signal
 * carrying that type, so a listener needs a single connection for the whole strip.
 */
#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QHBoxLayout;
class RIconButton;

namespace Zq::RDaveVOView {

// The buttons at the top right of the full-screen window.
class MIVAREXWINDOW_EXPORT RFullScreenTopWidget : public QWidget
{
    Q_OBJECT
public:
    enum eFullTopBarType {
        eLecture = 0,
        eGreen = 1,
        eExitFullScreen = 2,
        eMore = 3,
        eHideThumbnail = 4,
        eShowThumbnail = 5
    };
    Q_ENUM(eFullTopBarType)

    explicit RFullScreenTopWidget(QWidget *parent = nullptr);
    ~RFullScreenTopWidget() override;

    void setButtonVisible(eFullTopBarType type, bool visible);
    int moreButtonX() const;
    bool showThumbnail() const { return m_showThumbnail; }
    QHBoxLayout *buttonLayout() const { return m_layout; }
    RIconButton *button(eFullTopBarType type) const;

Q_SIGNALS:
    void signal_buttonClicked(Zq::RDaveVOView::RFullScreenTopWidget::eFullTopBarType type);

private:
    float m_ratio = 1.0f;
    bool m_showThumbnail = true;
    QHBoxLayout *m_layout = nullptr;
    // As many slots as eFullTopBarType has values, 0 to 5; a value added there needs a larger
    // array. The slots start as null.
    RIconButton *m_buttons[6] = {};
};

} // namespace Zq::RDaveVOView
