#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "mivarexwindow_export.h"

class QLabel;
class QPushButton;
class RClickableLabel;
class RHoverLabel;

namespace Zq::RDaveVOView {

// The title strip of the frameless meeting window: logo, title, meeting-title
// link, state icons, network icon and the more, minimise, maximise and close
// buttons. Every click becomes one code; under parent control the code is
// only reported, otherwise the bar acts on its window (window(), when the
// bar sits inside one). A press on the strip itself drags the window.
class MIVAREXWINDOW_EXPORT RTitleBarWidget : public QWidget
{
    Q_OBJECT
public:
    enum eButtonFlags {
        eRestore = 0,
        eMin = 1,
        eMax = 2,
        eClose = 3,
        eMore = 4,
        eNet = 5,
        eMeetingInfo = 6
    };

    explicit RTitleBarWidget(QWidget *parent = nullptr);
    ~RTitleBarWidget() override;

    void setBtnControlPowerIsByParent(bool byParent);
    void setButtonCustomStyle(bool custom);
    void setMaxBtnStatus(bool bMax);
    void setTitleText(const QString &text);
    void setLogo(const QString &path);
    void setMeetingTitleText(const QString &text);
    void setMeetingTitleStyle(int mode);
    void setNetState(int state);
    void setLogoVisible(bool visible);
    void setTitleVisible(bool visible);
    void setNetVisible(bool visible);
    void setMeetingTitleVisible(bool visible);
    void setRecordVisible(bool visible);
    void setLiveVisible(bool visible);
    void setLockVisible(bool visible);
    void setEncryptionVisible(bool visible);
    void setMoreVisible(bool visible);
    void setMinVisible(bool visible);
    void setMaxVisible(bool visible);
    void setCloseVisible(bool visible);
    void setTitleButtonVisible(bool visible);
    void getMeetingTitleGeometry(int &x, int &y, int &width, int &height);
    int moreButtonX() const;
    void reset();

    bool isMaximizedState() const { return m_maximized; }

Q_SIGNALS:
    void signal_buttonClicked(int flag);

public Q_SLOTS:
    void slot_onButtonPressed();
    void slot_onButtonClicked(int flag);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The window the bar acts on; null when the bar is a window itself.
    QWidget *targetWindow() const;
    void repolish(QWidget *widget);

    bool m_buttonPressed = false;
    bool m_dragArmed = false;
    bool m_customStyle = false;
    bool m_maximized = false;
    bool m_byParent = false;
    bool m_maxByParent = false;
    bool m_minByParent = false;
    QPoint m_lastGlobalPos;
    QPixmap m_maxPixmap;
    QPixmap m_normalPixmap;
    // Draws the network label's signal mark in the colour of `style`.
    void showNetMark(int style);

    float m_ratio = 1.0f;

    QWidget *m_backWidget = nullptr;
    QLabel *m_icoLabel = nullptr;
    RClickableLabel *m_netLabel = nullptr;
    QLabel *m_labelTitle = nullptr;
    RClickableLabel *m_meetingTitle = nullptr;
    RHoverLabel *m_recordLabel = nullptr;
    RHoverLabel *m_liveLabel = nullptr;
    RHoverLabel *m_lockLabel = nullptr;
    RHoverLabel *m_abnetLabel = nullptr;
    RHoverLabel *m_encryptionLabel = nullptr;
    QPushButton *m_btnMore = nullptr;
    QPushButton *m_btnMin = nullptr;
    QPushButton *m_btnMax = nullptr;
    QPushButton *m_btnClose = nullptr;
};

} // namespace Zq::RDaveVOView
