#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QVBoxLayout;
class QLayout;
class QLineEdit;
class QRadioButton;

namespace Pelmark {

class scheduleMeetingClickedWgt;

// The meeting options of the schedule form: host password, mute and camera
// off on entry, automatic recording with its definition, the security mode
// with its cipher, call waiting, host-only start and the share watermark, all
// in an "advanced option" frame that its toggle below opens and closes. It
// keeps the dependencies between its own controls; the form reads it on
// commit.
class ScheduleMeetingAttribute : public QWidget
{
    Q_OBJECT
public:
    explicit ScheduleMeetingAttribute(QWidget *parent = nullptr);

    bool isHostPwdChecked() const;
    QString getHostPwd() const;
    bool isAutoMuteChecked() const;
    bool isAutoCloseVideoChecked() const;
    bool isAutoRecordChecked() const;
    int getRecordDefinitionIndex() const;
    bool isSafetyModeChecked() const;
    bool isSM4EncChecked() const;
    bool isCallWaitingChecked() const;
    void setCallWaitingChecked(bool checked);
    bool isHostEnterOpenChecked() const;
    // As the toolkit sees it: false while the advanced frame is closed.
    bool isHostPwdEditVisible() const;
    bool isDisplayWatermarkChecked() const;
    // The company's defaults: shown when display is 1, preset when value is 1
    // (the record definition: 1080 when value is 1080).
    void setAutoMuteOption(int display, int value);
    void setAutoCloseVideoOption(int display, int value);
    void setRecordDefinitionOption(int display, int value);
    // Loads a stored meeting's options (editing).
    void setOptions(bool autoMute, bool closeVideo, bool autoRecord, bool hd, int securityMode,
                    bool callWaiting, bool hostOnly, bool watermark, const QString &hostPwd);
    // Back to the company's defaults (not to all boxes off).
    void resetAttribute();
    // An option differs from what a fresh form shows.
    bool isAttributeChanged() const;
    void changeLanguage();
    // Spacing and margins for the display ratio. The panel stands in the
    // form's field column, so its left edge is the fields' own.
    void setMarginByRatio(const float &ratio);
    // The form's own options (its meeting password) under the panel's
    // heading, above the advanced ones: the heading heads them all.
    void addUnderTitle(QLayout *row);

    QCheckBox *hostPwdCheck() const { return m_hostPwdCheck; }
    QLineEdit *hostPwdEdit() const { return m_hostPwd; }
    QCheckBox *autoMuteCheck() const { return m_autoMute; }
    QCheckBox *autoCloseVideoCheck() const { return m_autoCloseVideo; }
    QCheckBox *autoRecordCheck() const { return m_autoRecord; }
    QComboBox *recordDefinitionBox() const { return m_recordDefinition; }
    QCheckBox *safetyModeCheck() const { return m_safety; }
    QRadioButton *sm4Button() const { return m_sm4; }
    QRadioButton *aesButton() const { return m_aes; }
    QCheckBox *callWaitingCheck() const { return m_callWaiting; }
    QCheckBox *hostEnterOpenCheck() const { return m_hostEnterOpen; }
    QFrame *advancedFrame() const { return m_frame; }
    scheduleMeetingClickedWgt *advancedToggle() const { return m_toggle; }
    QCheckBox *watermarkCheck() const { return m_watermark; }
    QLayout *optionsLayout() const { return m_frameLayout; }
    QLayout *toggleRow() const { return m_toggleRow; }
    QLabel *titleLabel() const { return m_title; }

Q_SIGNALS:
    void signal_cbxhostpwdChecked(bool checked);
    void signal_LineEditHostPwdTextNumMoreThanFour(bool value);

private Q_SLOTS:
    void slot_clicked(bool m_expand);
    void slot_cbxhostpwdChecked(bool checked);
    void slot_CbxMeetSafeMode(bool checked);
    void slot_radioBtnSM4Clicked(bool checked);
    void slot_radioBtnAES128Clicked(bool checked);

private:
    QLabel *m_title = nullptr;
    QVBoxLayout *m_outer = nullptr;
    QCheckBox *m_hostPwdCheck = nullptr;
    QLineEdit *m_hostPwd = nullptr;
    QCheckBox *m_autoMute = nullptr;
    QCheckBox *m_autoCloseVideo = nullptr;
    QCheckBox *m_autoRecord = nullptr;
    QLabel *m_recordLabel = nullptr;
    QComboBox *m_recordDefinition = nullptr;
    QCheckBox *m_safety = nullptr;
    QRadioButton *m_sm4 = nullptr;
    QRadioButton *m_aes = nullptr;
    QCheckBox *m_callWaiting = nullptr;
    QCheckBox *m_hostEnterOpen = nullptr;
    QFrame *m_frame = nullptr;
    QLayout *m_frameLayout = nullptr;
    QLayout *m_toggleRow = nullptr;
    scheduleMeetingClickedWgt *m_toggle = nullptr;
    QCheckBox *m_watermark = nullptr;
    // The company's presets, as the setters last gave them.
    bool m_defaultMute = false;
    bool m_defaultCloseVideo = false;
    int m_defaultDefinition = 0;
};

} // namespace Pelmark
