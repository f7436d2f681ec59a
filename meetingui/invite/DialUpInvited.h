#pragma once

#include "rtcrecords/RFacadeRecords.h"
#include "rtcrecords/RGateWayInfo.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <list>

#include "mivarexwindow_export.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Zq::RDaveVOView {

// The dial-out invitation window: the chair calls a room system, an MCU
// meeting or a gateway by address. "Call" is offered while the address,
// trimmed, is not empty, and sends the call as one dial record; the window
// shows the call's result as its own tip and closes on success. The MCU
// number and password may not hold "#" or "@" (the peer reads them as
// "number#password@"); the password is shown as dots and never logged.
// Top-level, without a parent. GUI thread.
class MIVAREXWINDOW_EXPORT DialUpInvited : public QWidget
{
    Q_OBJECT
public:
    // What the address names; its value is the dial record's termType.
    enum eTerminalKind { eKind_Terminal = 0, eKind_Mcu = 1, eKind_Gateway = 2 };

    explicit DialUpInvited(QWidget *parent = nullptr, float ratio = -1.0f);
    ~DialUpInvited() override;

    void setDialUpInvitedInfo(const rudvane::RDialUpInvitedCapabilitysInfo &info);
    void updateGateWayInfo(const std::list<rudvane::RGateWayInfo> &gateways, bool enabled);
    void setDialUpResult(bool success, int code, const QString &description);
    void clearGateWayInfo();
    // The logo, a picture file named relative to the program folder; a name
    // that leaves the folder is refused and the logo stays empty.
    bool setLogoFile(const QString &relativePath);
    // The logo every window made later starts with (the program's title-bar
    // logo); empty: none.
    static void setDefaultLogo(std::function<QString()> relativePath);

    // The record the window sends for what is entered now.
    rudvane::RDialInfo dialInfo() const;

    QLineEdit *addressEdit() const { return m_address; }
    QLineEdit *mcuIdEdit() const { return m_mcuId; }
    QLineEdit *mcuPasswordEdit() const { return m_mcuPassword; }
    QComboBox *kindBox() const { return m_kind; }
    QComboBox *protocolBox() const { return m_protocol; }
    QComboBox *videoProtocolBox() const { return m_video; }
    QComboBox *audioProtocolBox() const { return m_audio; }
    QComboBox *speedBox() const { return m_speed; }
    QComboBox *gatewayBox() const { return m_gateway; }
    QPushButton *callButton() const { return m_call; }
    QLabel *tipLabel() const { return m_tip; }
    QLabel *logoLabel() const { return m_logo; }

Q_SIGNALS:
    void signal_initeCallOn(rudvane::RDialInfo info);
    void signal_switchTerminalType();

private:
    void updateCall();
    void updateKind();

    float m_ratio = 1.0f;
    QLabel *m_logo = nullptr;
    QComboBox *m_kind = nullptr;
    QComboBox *m_protocol = nullptr;
    QLineEdit *m_address = nullptr;
    QComboBox *m_video = nullptr;
    QComboBox *m_audio = nullptr;
    QComboBox *m_speed = nullptr;
    QLabel *m_gatewayLabel = nullptr;
    QComboBox *m_gateway = nullptr;
    QLabel *m_mcuIdLabel = nullptr;
    QLineEdit *m_mcuId = nullptr;
    QLabel *m_mcuPasswordLabel = nullptr;
    QLineEdit *m_mcuPassword = nullptr;
    QPushButton *m_call = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_tip = nullptr;
    bool m_gatewayEnabled = false;
};

} // namespace Zq::RDaveVOView

Q_DECLARE_METATYPE(rudvane::RDialInfo)
