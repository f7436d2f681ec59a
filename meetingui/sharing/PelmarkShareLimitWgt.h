#pragma once

#include "meetingui/sharing/PelmarkShareLimitTimeSelectWgt.h"
#include "rtcrecords/RFacadeRecords.h"

#include <QWidget>

#include <functional>

#include "mivarexwindow_export.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace Zq::RDaveVOView {

class PelmarkShareLimitComboBox;
class PelmarkShareLimitSelectItem;

// The host's share rules: who may share, how long one share may last, the
// watermark, and a stop button while a share runs (the rules then locked).
// It shows the configuration it is given and reports the user's changes.
//
// Only committed changes leave it: a value equal to what the meeting has is
// not sent again, "User-defined" sends nothing until a number from 1 to 120
// is committed by closing the panel, showing a configuration echoes nothing
// back, and every change is sent only while the local user may still manage
// the meeting (asked again at the moment of sending).
class MIVAREXWINDOW_EXPORT PelmarkShareLimitWgt : public QWidget
{
    Q_OBJECT
public:
    enum eClickedItem {
        eHost = 1,
        eAll = 2,
    };

    explicit PelmarkShareLimitWgt(QWidget *parent = nullptr);
    ~PelmarkShareLimitWgt() override;

    // Whether the local user is the chair or a co-host now; by default yes.
    void setMayManage(std::function<bool()> mayManage) { m_mayManage = std::move(mayManage); }
    void setShareConfig(const rudvane::RScreenConfig &config);
    void setSharingState(bool sharing);
    void setWaterMarkVisible(bool visible);

    PelmarkShareLimitTimeSelectWgt *timeSelect() const { return m_popup; }
    PelmarkShareLimitComboBox *durationEntry() const { return m_entry; }
    int currentItem() const { return int(m_current); }

Q_SIGNALS:
    void signal_bottomVisibleChange();
    void signal_setScreenSharePower(rudvane::eScreenSharePower sharePower);
    void signal_setScreenShareLimitTimes(int iLimitTimes);
    void signal_setScreenShareWaterMark(bool bEnabled);
    void signal_stopScreenShare();
    void signal_stopScreenShareByChair();

private Q_SLOTS:
    void slot_itemclicked(int item);
    void slot_stopTermitShare();
    void slot_lecomboxtimeClicked(bool arrowClicked);
    void slot_selectTimeItem(Zq::RDaveVOView::PelmarkShareLimitTimeSelectWgt::eSelectTimeItem item);
    void slot_diswatermark(int state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Escape closes the panel, and so does another window taking over (a
    // click elsewhere, the share chooser, the share hiding the meeting
    // window): it has no close button of its own.
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setBottomVisible(bool visible);
    void showPreset(int item);
    void sendLimit(int seconds);
    int typedMinutes() const;
    static void setLook(QWidget *widget, const char *look);
    int scaled(int length) const { return int(length * m_ratio); }

    float m_ratio = 1.0f;
    PelmarkShareLimitTimeSelectWgt *m_popup = nullptr;
    rudvane::RScreenConfig m_config;
    bool m_bottomVisible = false;
    int m_lastPreset = 0;
    PelmarkShareLimitTimeSelectWgt::eSelectTimeItem m_current =
        PelmarkShareLimitTimeSelectWgt::eNoLimit;
    // The limit the meeting has, as configured or last sent; -1 unknown.
    int m_limit = -1;
    std::function<bool()> m_mayManage = [] { return true; };

    QWidget *m_top = nullptr;
    QWidget *m_bottom = nullptr;
    PelmarkShareLimitSelectItem *m_all = nullptr;
    PelmarkShareLimitSelectItem *m_host = nullptr;
    QLabel *m_timeLabel = nullptr;
    PelmarkShareLimitComboBox *m_entry = nullptr;
    QCheckBox *m_waterMark = nullptr;
    QPushButton *m_stop = nullptr;
};

} // namespace Zq::RDaveVOView
