#pragma once

#include "meetingui/participants/RParticipantRoles.h"

#include <QVariant>
#include <QWidget>

#include <functional>

#include "mivarexwindow_export.h"

class QCheckBox;
class QFrame;
class QLabel;
class QModelIndex;
class QPushButton;
class QStackedWidget;
class QStandardItem;

namespace Zq::RDaveVOView {

// One person's row of the participants panel's lists, as a widget: head
// picture, name with the role suffix, the terminal's online text, the strip
// of state marks and the row's buttons. The lists make one per list and
// fill it from each row before they paint that row, so the rules of what a
// row shows live here, not in the painting. The look is set through the
// dynamic properties "CurStyle", "AudioState" and "CameraState", which the
// skin's sheets select on. GUI thread only.
class MIVAREXWINDOW_EXPORT RPanelAttendeeItem : public QWidget
{
    Q_OBJECT
public:
    // The row's buttons (single bits of one flag word); Rename and Drop are
    // the row's own, the others are those a press on a painted row reports.
    enum eButton {
        eAttendeeButton_Mute = Btn_Mute,
        eAttendeeButton_Unmute = Btn_Unmute,
        eAttendeeButton_Rename = 0x4,
        eAttendeeButton_Drop = 0x8,
        eAttendeeButton_More = Btn_More,
        eAttendeeButton_Allow = Btn_Allow,
        eAttendeeButton_Reject = Btn_Reject,
        eAttendeeButton_Check = Btn_Check,
    };

    RPanelAttendeeItem(QWidget *parent, bool waitingMode);
    ~RPanelAttendeeItem() override;

    // Fills the row from the list's item; width is the row's width.
    void updateFromItem(const QStandardItem *item, int width);
    // The same from a row of a list's model.
    void updateFromIndex(const QModelIndex &index, int width);
    void setButtonsByConfState(int audioState, bool online, bool bMaster, bool isSelf,
                               bool isSpecial, bool bHaveFouse, bool bHaveShare, bool bChairMode,
                               bool bRollaCall, bool selfIsCoHost);
    // A new set hides the row's five buttons until they are next shown; the
    // set in force changes nothing.
    void setButtons(int buttons);
    int buttons() const { return m_buttons; }
    void setButtonsVisible(int buttons, bool visible);
    void showButtons(bool show);
    void showState();
    void setHoverState(bool highlighted, bool waitingMode, bool batchSelect);
    void setHoverStyle(bool highlighted);
    void setAllowRejectVisible(bool visible);
    void setCheckBoxVisible(bool visible);
    void setStateIconsVisible(bool online, bool highlighted, bool isSpecial);
    void setApplyControlState(int value);
    bool isMoreButtonVisible() const;
    void setTerminalVisible(const bool &visible);
    void setIsFocusVideo(bool bIsFouse);
    void setSpecialState(bool special);

    // The rules the operations apply, by themselves: the microphone
    // picture of a voice level (3 silent to 12 loudest), the row's role
    // suffix, and the terminal's online text (empty for a type that names
    // none).
    static int volumePicture(int level);
    static QString suffixText(bool self, bool presenter, bool coHost, bool online, int special);
    static QString terminalText(bool online, int terminalType);
    // The buttons a row offers by the local user's view of the meeting.
    static int buttonSet(int audioState, bool online, bool bMaster, bool isSelf, bool isSpecial,
                         bool bHaveFouse, bool bHaveShare, bool bChairMode, bool bRollaCall,
                         bool selfIsCoHost);

    // The parts the lists paint from.
    QLabel *nameLabel() const { return m_attendeeName; }
    QLabel *suffixLabel() const { return m_attendeeIdentify; }
    QLabel *terminalLabel() const { return m_labelTerminal; }
    QLabel *muteState() const { return m_muteState; }
    QLabel *cameraState() const { return m_cameraState; }
    QFrame *stateFrame() const { return m_avStateFrame; }
    QWidget *buttonOf(eButton button) const;
    bool handShown() const;
    bool specialShown() const;
    bool focusShown() const;
    bool applyControlShown() const;

public Q_SLOTS:
    void slot_checkbox_clicked(bool isChecked);

Q_SIGNALS:
    void signal_attendeeButtonClicked(Zq::RDaveVOView::RPanelAttendeeItem::eButton button);
    void signal_mouseEnter();
    void signal_mouseLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void buildForm(bool waitingMode);
    void fill(const std::function<QVariant(int)> &data, int width);
    void setVolume(int level);
    void setTerminalState(int terminalType, bool online);
    void setAttendeeName(const QString &name, bool online, int width);
    void setNameStyle(bool online);
    void setAudioState(int audioState, bool handUp);
    void setCameraState(int cameraState);

    int m_buttons = 0;
    bool m_waitingRow = false;
    bool m_buttonsShown = false;
    float m_ratio = 1.0f;

    QFrame *m_frame = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QStackedWidget *m_picStack = nullptr;
    QLabel *m_attendeePic = nullptr;
    QLabel *m_attendeeType = nullptr;
    QLabel *m_attendeeName = nullptr;
    QLabel *m_attendeeIdentify = nullptr;
    QLabel *m_labelTerminal = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QWidget *m_page = nullptr;
    QWidget *m_page2 = nullptr;
    QPushButton *m_btnMute = nullptr;
    QPushButton *m_btnUnmute = nullptr;
    QPushButton *m_btnRename = nullptr;
    QPushButton *m_btnSelectVideo = nullptr;
    QPushButton *m_btnMore = nullptr;
    QPushButton *m_btnDrop = nullptr;
    QPushButton *m_btnReject = nullptr;
    QPushButton *m_btnAllow = nullptr;
    QFrame *m_avStateFrame = nullptr;
    QLabel *m_handup = nullptr;
    QLabel *m_focusvideo = nullptr;
    QLabel *m_specialState = nullptr;
    QLabel *m_labelApplyCtr = nullptr;
    QLabel *m_muteState = nullptr;
    QLabel *m_cameraState = nullptr;
};

} // namespace Zq::RDaveVOView

Q_DECLARE_METATYPE(Zq::RDaveVOView::RPanelAttendeeItem::eButton)
