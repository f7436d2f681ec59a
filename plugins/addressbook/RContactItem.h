#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The stamp the contacts list paints its rows with: never shown, filled with
// the row's contact, sized to the row, given its highlighted or plain look
// and grabbed. A row shows the head picture and the name; the account,
// phone and e-mail labels stay hidden.
class RContactItem : public QWidget
{
    Q_OBJECT
public:
    // `displayRatio` 0 takes the display's own (1.0 or 1.5).
    explicit RContactItem(QWidget *parent = nullptr, float displayRatio = 0.0f);
    ~RContactItem() override;

    void setNickName(const QString &name);
    // The first character of a name, for its head picture.
    static QString initial(const QString &name);
    // An empty account leaves the label as it was.
    void setAccount(const QString &account);
    void setPhone(const QString &phone);
    void setMail(const QString &mail);
    // 1: highlighted (hovered or selected), 0: plain.
    void setItemStyle(int style);

    float displayRatio() const { return m_displayRatio; }
    QLabel *nickNameLabel() const { return m_lbnickname; }
    QLabel *accountLabel() const { return m_lbaccount; }
    QLabel *phoneLabel() const { return m_lbphonevalue; }
    QLabel *mailLabel() const { return m_lbmailvalue; }
    QVBoxLayout *nameColumn() const { return m_verticalLayout; }

private:
    int scaled(int value) const { return static_cast<int>(float(value) * m_displayRatio); }
    static void restyle(QWidget *widget);
    QString elided(const QLabel *label, const QString &text, int limit) const;

    float m_displayRatio = 1.0f;
    QHBoxLayout *m_horizontalLayout4 = nullptr;
    QVBoxLayout *m_verticalLayout = nullptr;
    QLabel *m_lbheadicon = nullptr;
    QLabel *m_lbnickname = nullptr;
    QLabel *m_lbaccount = nullptr;
    QLabel *m_lbphonetitle = nullptr;
    QLabel *m_lbphonevalue = nullptr;
    QLabel *m_lbmailtitle = nullptr;
    QLabel *m_lbmailvalue = nullptr;
};
