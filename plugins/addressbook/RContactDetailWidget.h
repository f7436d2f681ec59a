#pragma once

#include "messages/RRosterGroupMember_Response_t.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class RNomalTitleBar;

// Which values the company lets the local settings mask: an entry masks its
// value only when it is 1.
struct ContactsDisplaySettings
{
    int accountDisplay = 0;
    int emailDisplay = 0;
    int dutyDisplay = 0;
    int phoneDisplay = 0;
};

// One contact's details. A value is masked when the company's switch is 1 and
// the local setting hides it; a press on it reveals it, the user's own card is
// never masked. Masking is presentation only: the values are in the answer.
class RContactDetailWidget : public QWidget
{
    Q_OBJECT
public:
    // iniPath: the local settings file ("config/zqapp.ini" of the program).
    explicit RContactDetailWidget(const QString &iniPath, QWidget *parent = nullptr);
    ~RContactDetailWidget() override;

    void setContactDetailInfo(const slothjson::RRosterGroupMember_Response_t &answer);
    void setContactsSettings(const ContactsDisplaySettings &settings);
    void setLoginAccount(const QString &account);
    QString memberId() const { return m_mermberid; }
    QString name() const { return m_name; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    RNomalTitleBar *titleBar() const { return m_titleBar; }

Q_SIGNALS:
    void signal_participateinvite(const QString &memberId, const QString &name);
    void signal_back();

private:
    void show(QLabel *label, const QString &text, bool masked);
    QString elide(QLabel *label, const QString &text, int width) const;

    float m_ratio = 1.0f;
    bool m_hideName = false;
    bool m_hideEmail = false;
    bool m_hideJob = false;
    bool m_hidePhoneNum = false;
    QString m_phone = QStringLiteral("--");
    QString m_email = QStringLiteral("--");
    QString m_duty = QStringLiteral("--");
    QString m_department = QStringLiteral("--");
    QString m_idText = QStringLiteral("--");
    QString m_loginAccount;
    QString m_mermberid;
    QString m_name;
    ContactsDisplaySettings m_displaySettings;
    QLabel *m_lbName = nullptr;
    QLabel *m_lbID = nullptr;
    QLabel *m_mail = nullptr;
    QLabel *m_phoneLabel = nullptr;
    QLabel *m_station = nullptr;
    QLabel *m_departmentLabel = nullptr;
    QPushButton *m_schedule = nullptr;
    RNomalTitleBar *m_titleBar = nullptr;
    QPushButton *m_back = nullptr;
};
