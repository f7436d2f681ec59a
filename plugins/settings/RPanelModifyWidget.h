#pragma once

#include "messages/RPersonalInfo_t.h"
#include "messages/RSandripGetPasswordCheckConfigRsp_t.h"
#include "plugins/settings/ModifyPwdTipWgt.h"
#include "plugins/settings/PwdRulePolicy.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class LinkDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTranslator;
class RPublicTitleBarWidget;
class RTipDialog;

namespace Acquen {

// The settings page's small modal window that changes one item of contact
// data (page 0: name, phone, e-mail, the room's heading or number) or the
// login password (page 1). It never talks to the bus: its owner prepares
// it, sends what it emits and hands the outcome back with onModifyResult.
class RPanelModifyWidget : public QWidget
{
    Q_OBJECT
public:
    // The contact item page 0 edits.
    enum ModifyType { Name = 0, Phone = 1, Email = 2, Heading = 3, MeetingNumber = 4 };

    explicit RPanelModifyWidget(QWidget *parent = nullptr);
    ~RPanelModifyWidget() override;

    void setPageIndex(int index);
    int pageIndex() const { return m_pageIndex; }
    void setModifyPageType(int type);
    int modifyPageType() const { return m_modifyType; }
    void showCurrentValue(const QString &value);
    void setCurrentValue(const QString &value);
    QString currentValue() const { return m_currentValue; }
    void clearInput();
    void setSaveEnabled(bool enabled);
    void setNameLimit();
    void setHeadingLimit();
    void setEmailLimit();
    void setPhoneLimit();
    void setMeetingNumberLimit();
    void setCurrentPasswordLimit();
    void setNewPasswordLimit();
    void setConfirmPasswordLimit();

    void setSimplePasswordRules(bool simple);
    void setUserInfo(const slothjson::RPersonalInfo_t &info);
    void setPasswordCheckConfig(const slothjson::RSandripGetPasswordCheckConfigRsp_t &reply);
    bool updateRuleFlags();
    void setRuleTipButtonVisible(bool visible);
    void setSavePasswordDisabled(bool disabled);
    void setRuleTipButtonDisabled(bool disabled);
    void setTipWordsVisible(bool visible);

    void onModifyResult(const QString &status, int code, const QString &message);

    // The last message shown to the user (a toast beside or over the home
    // window, or the tip dialog), for the owner and tests.
    QString lastMessage() const { return m_lastMessage; }
    RTipDialog *tipDialog() const;
    ModifyPwdTipWgt *ruleTip() { return &m_ruleTip; }

Q_SIGNALS:
    void signal_modifyPassword(QString oldPwd, QString newPwd);
    void signal_NPEstr(QString name, int modifypagetype);
    void signal_noticesysgetPasswordCheckConfig();

public Q_SLOTS:
    void slot_BtnSaveClicked(bool checked = false);
    void slot_BtnSavePasswordClicked(bool checked = false);
    void slot_lineEditPhoneTextEdited(const QString &text);
    void slot_lineEditNewPasswordEdited(const QString &text);
    void slot_lineEditConfirmNewPasswordEdited(const QString &text);
    void slot_buttonClicked(int flag);
    void slot_Btn_pwdcheckconfigTipClicked(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupForm();
    void applyStyleSheet(const QString &path);
    void showToast(const QString &text);
    void showToastBeside(const QString &text);
    void showTip(int level, const QString &text);
    void showOutcome(const PwdRulePolicy::Outcome &outcome);
    LinkDialog *makeToast(const QString &text);
    QString trimmedInput() const;

    QPoint m_dragOrigin;
    bool m_dragging = false;
    int m_pageIndex = 0;
    int m_modifyType = Name;
    QString m_currentValue;
    QTranslator *m_translator = nullptr;
    float m_ratio = 1.0f;
    QPointer<RTipDialog> m_tip;
    PwdRulePolicy m_policy;
    slothjson::RPersonalInfo_t m_userInfo;
    slothjson::RSandripGetPasswordCheckConfigRsp_t m_checkConfig;
    ModifyPwdTipWgt m_ruleTip;
    bool m_chinese = true;
    QString m_lastMessage;

    RPublicTitleBarWidget *m_titleBar = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_labelPhone = nullptr;
    QLabel *m_labelTip = nullptr;
    QLineEdit *m_lineEditPhone = nullptr;
    QPushButton *m_btnSave = nullptr;
    QLabel *m_labelOldPassword = nullptr;
    QLineEdit *m_lineEditCurrentPassword = nullptr;
    QLabel *m_labelNewPassword = nullptr;
    QLabel *m_labelTipWords = nullptr;
    QLineEdit *m_lineEditNewPassword = nullptr;
    QPushButton *m_btnRuleTip = nullptr;
    QLineEdit *m_lineEditConfirmNewPassword = nullptr;
    QPushButton *m_btnSavePassword = nullptr;
};

} // namespace Acquen
