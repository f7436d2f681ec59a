#pragma once

#include "qtcore/views/RViewFacadeTypes.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <list>
#include <string>

#include "mivarexwindow_export.h"

class QLabel;
class QPushButton;
class RListView;
class RTipDialog;

namespace Zq::RDaveVOView {

class RDeviceMenuDelegate;
class RDeviceMenuModel;

// The microphone button's pop-up: the microphones and the speakers with the
// current one of each marked, "Disconnect Audio", and a hidden "AudioSet"
// entry. It only reports choices; the component asks the presenter. It also
// owns the tip dialog through which device changes are told. A frameless
// tool window without parent that hides when it loses the focus.
class MIVAREXWINDOW_EXPORT RAudioDeviceMenu : public QWidget
{
    Q_OBJECT
public:
    explicit RAudioDeviceMenu(QWidget *parent = nullptr);
    ~RAudioDeviceMenu() override;

    void updateMicList(const std::list<rudvane::RAudioInfo> &list);
    void updateSpeakerList(const std::list<rudvane::RAudioInfo> &list);
    void refreshMicList();
    void refreshSpeakerList();
    void setCurrentMicId(const std::string &id);
    void setCurrentSpeakerId(const std::string &id);
    void setMicSectionVisible(bool visible);
    void setDisconnectVisible(bool visible);
    void setAnchorName(const QString &name);
    void updateStyle();
    void showDeviceTip(const QString &text);
    RTipDialog *tipDialog() const;

    // Unscaled width for the widest text seen: widest + 47, at most the cap.
    static int menuWidth(int widest, int cap) { return qMin(widest + 47, cap); }
    QString anchorName() const { return m_anchorName; }
    int widestText() const { return m_widest; }
    RDeviceMenuModel *micModel() const { return m_micModel; }
    RDeviceMenuModel *speakerModel() const { return m_speakerModel; }
    RListView *micListView() const { return m_micList; }
    RListView *speakerListView() const { return m_speakerList; }
    // Where the menu goes for an anchor of that size at global position p on
    // a screen: below the sharing bar's anchor when it fits, else above.
    static QPoint placeAt(const QString &anchorName, const QPoint &p, int anchorHeight,
                          int menuHeight, int gap, const QRect &screen);

Q_SIGNALS:
    void signal_micItemClicked(QString currentMicID);
    void signal_speakerItemClicked(QString currentSpeakerID);
    void signal_disconnectAudio();
    void signal_audioDenoisingShow();
    void signal_itemUpdated();

public Q_SLOTS:
    void slot_onMicItemClicked(QModelIndex current);
    void slot_onSpeakerItemClicked(QModelIndex current);
    void slot_onAudioSetClicked();
    void slot_DisconnectAudioClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int ownTextsWidth() const;
    void rebuild(RDeviceMenuModel *model, const std::list<rudvane::RAudioInfo> &list,
                 const std::string &current, QWidget *title, RListView *view, bool log);
    void adjustMenuSize();

    RDeviceMenuDelegate *m_micDelegate = nullptr;
    RDeviceMenuModel *m_micModel = nullptr;
    RDeviceMenuDelegate *m_speakerDelegate = nullptr;
    RDeviceMenuModel *m_speakerModel = nullptr;
    std::list<rudvane::RAudioInfo> m_micList_;
    std::list<rudvane::RAudioInfo> m_speakerList_;
    std::string m_currentMic;
    std::string m_currentSpeaker;
    float m_ratio = 1.0f;
    int m_baseWidth = 280;
    int m_widest = 43;
    bool m_denoisingVisible = false;
    QPointer<RTipDialog> m_tip;
    QString m_anchorName = QStringLiteral("btnAudioMore");

    QWidget *m_micWgt = nullptr;
    QWidget *m_micTitle = nullptr;
    QLabel *m_micTitleText = nullptr;
    RListView *m_micList = nullptr;
    QWidget *m_speakerWgt = nullptr;
    QWidget *m_speakerTitle = nullptr;
    QLabel *m_speakerTitleText = nullptr;
    RListView *m_speakerList = nullptr;
    QWidget *m_audioSetWgt = nullptr;
    QPushButton *m_audioSet = nullptr;
    QWidget *m_connectAudioWgt = nullptr;
    QPushButton *m_disconnect = nullptr;
};

} // namespace Zq::RDaveVOView
