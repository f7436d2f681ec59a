#pragma once

#include <QWidget>

#include <map>

#include "mivarexsharewindow_export.h"

class QPushButton;
class QVBoxLayout;

namespace Zq::RDaveVOView {

// The share bar's drop-down "More" menu: a column of flat buttons for the
// meeting controls that do not fit on the control bar. It reports which
// entry was clicked (hiding itself first for most), and sizes itself to
// its visible entries.
class MIVAREXSHAREWINDOW_EXPORT PelmarkShareMoreBarWidget : public QWidget
{
    Q_OBJECT
public:
    enum eButtonType {
        eStatistics = 0,
        eAllowMark = 1,
        eForbidMark = 2,
        eEndMeeting = 3,
        eCallWait = 5,
        eLock = 6,
        eRecord = 7,
        eLive = 9,
        eLiveLink = 10,
        eChairModel = 13,
        eFreeModel = 14,
        eSubTitle = 15,
        eAllowVisitorApplyToGuest = 16,
        eCancelVisitorApplyToGuest = 17,
    };
    Q_ENUM(eButtonType)

    explicit PelmarkShareMoreBarWidget(QWidget *parent = nullptr);
    ~PelmarkShareMoreBarWidget() override;

    void setButtonText(int code, const QString &text);
    void setButtonVisible(int code, bool visible);
    void setAllowMarkVisible(bool allow);
    void setHidePermissionEntries(bool hide) { m_bHidePermissionEntries = hide; }
    void hidePermissionEntries();
    void setKeptOpen(bool kept) { m_bKeptOpen = kept; }
    // The pointer is over the share bar (the bar window or its top bar): the
    // menu counts as kept open, so the share window leaves the bar shown.
    void setBarHover(bool hover) { setKeptOpen(hover); }
    bool isKeptOpen() const { return m_bKeptOpen; }
    void updateSize();
    void applySkin();

    QPushButton *button(int code) const;

Q_SIGNALS:
    void signal_buttonClicked(Zq::RDaveVOView::PelmarkShareMoreBarWidget::eButtonType type);
    void signal_onHideControlBar();

protected:
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int scaled(int length) const { return int(length * m_fScale); }

    float m_fScale = 1.0f;
    bool m_bStatisticsVisible = true;
    bool m_bHidePermissionEntries = false;
    int m_nRecordBtnSetting = 0;
    bool m_bKeptOpen = false;
    QVBoxLayout *m_column = nullptr;
    std::map<int, QPushButton *> m_buttons;
};

} // namespace Zq::RDaveVOView
