#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class QFrame;
class QHBoxLayout;
class RIconButton;

namespace Zq::RDaveVOView {

// The top bar of the main and audience pages: layout-mode and thumbnail
// buttons, all hidden until the window shows the ones it needs.
class MIVAREXWINDOW_EXPORT RMainTopBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RMainTopBarWidget(QWidget *parent = nullptr);
    ~RMainTopBarWidget() override;

    // 13 lecture, 14 green, 15 hide thumbnails, 16 show thumbnails.
    void setButtonVisible(int type, bool visible);
    bool showThumbnail() const { return m_showThumbnail; }
    RIconButton *button(const char *objectName) const;

Q_SIGNALS:
    void signal_buttonClicked(bool bLectureModel);
    void signal_changeLayoutbuttonClicked(bool bLectureModel);

private:
    void initUi();

    float m_displayRatio = 1.0f;
    bool m_showThumbnail = true;
    QFrame *m_frame = nullptr;
    QHBoxLayout *m_layout = nullptr;
    RIconButton *m_btnShowThumbnail = nullptr;
    RIconButton *m_btnHideThumbnail = nullptr;
    RIconButton *m_btnLecture = nullptr;
    RIconButton *m_btnGreen = nullptr;
};

} // namespace Zq::RDaveVOView
