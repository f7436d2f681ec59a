#pragma once

#include <QWidget>

#include "mivarexwindow_export.h"

class MeetingCtrlLayout;
class QFrame;
class QHBoxLayout;

namespace Zq::RDaveVOView {

// The control bar at the bottom of the main and audience pages: the view
// components' buttons in a left, a centre and a right group.
class MIVAREXWINDOW_EXPORT RMainControlBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RMainControlBarWidget(QWidget *parent = nullptr);
    ~RMainControlBarWidget() override;

    void addLeftWidget(QWidget *widget);
    void addCenterWidget(QWidget *widget);
    void addRightWidget(QWidget *widget);
    void setAudienceLayout(bool audience);
    int toolbarWidth() const;
    // Full screen: the whole bar shows or hides; otherwise the bar keeps its
    // place and only its button strip shows or hides. The bar's
    // "ButtonsShown" property follows the strip, so that the style sheet
    // can paint the empty place as the video around it.
    void setBarVisible(bool visible, bool fullScreen);

    MeetingCtrlLayout *buttonLayout() const { return m_layout; }
    QFrame *toolbar() const { return m_toolbar; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MeetingCtrlLayout *m_layout = nullptr;
    QFrame *m_frame = nullptr; // holds the button strip
    float m_ratio = 1.0f;
    QFrame *m_toolbar = nullptr;
};

// The drop-down menu under the title bar's more button; hides itself when
// the mouse leaves it or one of its entries is clicked (and when its window
// hides it), and closes at a press outside it or Escape. Nothing else closes
// it (RPopupGuard): a deactivation of the program closed it right after the
// press that opened it.
class MIVAREXWINDOW_EXPORT RMenuBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RMenuBarWidget(QWidget *parent = nullptr);
    ~RMenuBarWidget() override;

    void addWidget(QWidget *widget);
    void loadStyleSheet(const QString &path);
    int entryCount() const;

protected:
    void leaveEvent(QEvent *event) override;

private:
    QHBoxLayout *m_entries = nullptr;
    QFrame *m_menubar = nullptr;
};

} // namespace Zq::RDaveVOView
