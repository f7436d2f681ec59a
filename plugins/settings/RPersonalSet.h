#pragma once

#include "messages/RPersonalInfo_t.h"
#include "messages/RSandripGetPasswordCheckConfigRsp_t.h"
#include "platform/plugincore/RPersonSetPagePluginWidget.h"

#include <QPointer>
#include <QSet>
#include <QString>

#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTranslator;
class QWidget;
class RPluginConfig;
class RTipDialog;

namespace Acquen {

class RPanelModifyWidget;

// The account panel of the system settings: name with its avatar letter,
// the exclusive meeting room, phone, e-mail and password, close-to-tray,
// the language, and the entries for meeting settings, update check, about
// and log out. A frameless popup of the home window; every change goes
// through the modify panel and the host's bus.
class RPersonalSet : public RPersonSetPagePluginWidget
{
    Q_OBJECT
public:
    explicit RPersonalSet(RPluginConfig *config);
    ~RPersonalSet() override;

    void setUpdateButtonVisible(bool visible) override;
    void setAboutButtonVisible(bool visible) override;

    void refreshPage();
    void reloadPersonalInfo();
    bool isOnlyChinese() const;
    void requestPersonalInfo();
    void requestGeneralSetInfo();
    void requestPasswordCheckConfig();
    void sendCloseState(bool close);
    void sendPersonalPassword(const QString &password);

    void setNickName(const QString &name);
    void setEmail(const QString &email);
    void setPhone(const QString &phone);
    void setMeetingName(const QString &name);
    void setMeetingNum(const QString &number);
    QString getNickName() const;
    QString getEmail() const;
    QString getPhone() const;
    QString getMeetingName() const;
    QString getMeetingNum() const;
    void clearPersonalInfo();
    void setRoomWidgetVisible(bool visible);
    void setLanguageIndex(int index);
    void setCloseToTrayChecked(bool checked);
    void setChangePwdButtonDisabled(bool disabled);
    void setNoPwdCheckConfig(bool none);
    void setPwdCheckConfig(const slothjson::RSandripGetPasswordCheckConfigRsp_t &config);
    void closeModifyWidget();

    RPanelModifyWidget *modifyWidget() const { return m_pModifyWidget; }
    RTipDialog *tipDialog() const;
    bool noPwdCheckConfig() const { return m_bNoPwdCheckConfig; }
    bool isChinese() const { return m_bIsChinese; }
    QString pendingNewPassword() const { return m_strNewPassword; }
    QString roomNumber() const { return m_strRoomNum; }
    QString roomName() const { return m_strRoomName; }

public Q_SLOTS:
    void slot_scroll(int value);
    void slot_BtnEditExcName();
    void slot_BtnExcMeetingNam();
    void slot_BtnExcMeetingNum();
    void slot_BtnExcEditPhone();
    void slot_BtnExcEditEmail();
    void slot_BtnExcChangeMeetingPwd();
    void slot_BtnRoomSetting();
    void slot_BtnExcUpdate();
    void slot_BtnExcAbort();
    void slot_BtnLogout();
    void slot_CheckBoxCloseMinNoticeClicked(bool checked);
    void slot_ChangeLanguage(int index);
    void slot_modifyPersonalConfId(QString name, int modifypagetype);

private Q_SLOTS:
    void slot_MessageRecved(std::string msg);
    void slot_onModifyPersonalConfId(QString name, QString id, int modifypagetype);
    void slot_onModifyUserInfo(QString npestr, int modifypagetype);
    void slot_onModifyPassword(QString strold, QString strNew);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The page's height for its head and its whole list, within the screen.
    void fitHeight();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows the stored phone, e-mail and room name in their labels, elided
    // to the width the layout gives them now.
    void showStoredTexts();
    void setupUi();
    void updateLanguageTexts();
    void initConnections();
    void readLocalConfig();
    bool loadTranslator();
    void loadQss(QWidget *target, const QString &path);
    void scaleLayouts(float ratio);
    void showModifyWidget();
    void showTip(const QString &text);
    void applyCloseState(const std::string &data);
    void applyPersonalConfInfo(const std::string &data);
    // Sends a request; the reply text, empty without a configuration. An
    // outcome the service pushes later carries the request's id.
    QString send(const char *sign, const char *endpoint, const char *to, const char *from,
                 int action, const std::string &data, bool clientHeader = false,
                 std::uint64_t *id = nullptr);

    RPanelModifyWidget *m_pModifyWidget = nullptr;
    RPluginConfig *m_pPluginConfig = nullptr;
    QPointer<RTipDialog> m_pTipDialog;
    float m_fRadio = 1.0f;
    QString m_strNickName;
    QString m_strEmail;
    QString m_strPhone;
    QString m_strRoomNum;
    QString m_strRoomName;
    QString m_strNewPassword;
    QString m_strCloseToTray;
    bool m_bNoPwdCheckConfig = false;
    bool m_bIsChinese = true;
    QTranslator *m_pTranslator = nullptr;
    slothjson::RPersonalInfo_t m_personalInfo;
    slothjson::RSandripGetPasswordCheckConfigRsp_t m_pwdCheckConfig;
    // The ids of this page's change requests whose outcome is still due.
    QSet<std::uint64_t> m_pendingUser;
    QSet<std::uint64_t> m_pendingRoom;
    QSet<std::uint64_t> m_pendingPassword;

    QFrame *m_frame = nullptr;
    QLabel *m_labelExcName = nullptr;
    QLabel *m_labelExcAllName = nullptr;
    QPushButton *m_btnEditExcName = nullptr;
    QWidget *m_widget3 = nullptr;
    QLabel *m_labelMeetRoom = nullptr;
    QLabel *m_labelMeetingNam = nullptr;
    QPushButton *m_btnExcMeetingNam = nullptr;
    QLabel *m_labelMeetingNum = nullptr;
    QPushButton *m_btnExcMeetingNum = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QLabel *m_labelPhone = nullptr;
    QLabel *m_labelExcPhone = nullptr;
    QPushButton *m_btnExcEditPhone = nullptr;
    QLabel *m_labelEmail = nullptr;
    QLabel *m_labelExcEmail = nullptr;
    QPushButton *m_btnExcEditEmail = nullptr;
    QLabel *m_labelExcMeetingPwd = nullptr;
    QPushButton *m_btnExcChangeMeetingPwd = nullptr;
    QCheckBox *m_checkBoxCloseMinNotice = nullptr;
    QLabel *m_labelChangeLanguageTips = nullptr;
    QLabel *m_labelLanguageNextStart = nullptr;
    QComboBox *m_comboBoxSelectLanguage = nullptr;
    QPushButton *m_btnRoomSetting = nullptr;
    QPushButton *m_btnExcUpdate = nullptr;
    QPushButton *m_btnExcAbort = nullptr;
    QPushButton *m_btnLogout = nullptr;
};

} // namespace Acquen
