#pragma once

#include "messages/PelmarkListDetial_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "plugins/meetingpage/meetlist/MeetingHistoryDetialPage.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStyledItemDelegate;
class QVBoxLayout;

namespace Pelmark {

// One scheduled meeting, read only: name, number, host, type, times,
// repetition and the attributes as disabled boxes; in the detail window also
// its terminals, participants and notification methods. Everything the
// service sent is shown as plain text; the host password never reaches the
// page.
class MeetDetialPage : public QWidget
{
    Q_OBJECT
public:
    explicit MeetDetialPage(QWidget *parent = nullptr);
    ~MeetDetialPage() override;

    void setDetail(const slothjson::PelmarkListDetial_t &detail);
    void updateDetail(const slothjson::PelmarkListDetial_t &detail);
    void setTerminals(const slothjson::RParticipants_t &terminals);
    void setParticipants(const slothjson::RParticipants_t &participants);
    void setDictionaryInfo(slothjson::RDictionaryInfo_t info);
    void updateNoticeTypes();
    void hideNoticeFrame();
    void setAsrVisible(bool visible);
    void setAsrSetting(int enabled, const QString &language);
    // A gutter of n times 100 pixels left of the content, none elsewhere.
    void setContentIndent(int n);
    void initDetailWindowMode();
    void hideDetailWindow();
    QString getConfId() const { return confIdText; }
    QString getMeetName() const { return meetNameText; }
    QString getConfPwd() const { return confPwdText; }
    const slothjson::PelmarkListDetial_t &getMeetDetail() const { return meetDetail; }
    void retranslate();

    MeetingHistoryDetialPage *detailWindowForTest() const { return detailWindow; }
    // "join meet", which the list page's tests and screenshots press.
    QPushButton *joinButton() const;
    // The configuration's language, as a test sets it without a file.
    void setLanguageForTest(const QString &value) { language = value; }

    // First `keep` user-perceived characters and "..." when the text has
    // more than `limit` of them; the text itself otherwise.
    static QString shortened(const QString &text, int limit, int keep);
    // The shown name and host name: shorter limits for text with ideographs.
    static QString shortMeetName(const QString &name);
    static QString shortHostName(const QString &name);
    // Hours and minutes from start to end ("yyyy-MM-dd hh:mm"): 2 h for no
    // end, 0 for an unreadable one or one before the start.
    static void duration(const QString &start, const QString &end, qint64 &hours, qint64 &minutes);

Q_SIGNALS:
    void signal_getMeetingHasPwd(const QString &conferenceName);
    void signal_joinMeetingOwner(const QString &conferenceName, const QString &conferencePwd);

private Q_SLOTS:
    void slot_Button();
    void slot_ConfId();

private:
    void buildForm();
    void translateForm();
    void alignCaptions();
    void init();
    bool loadPageConfig();
    void rebuildChips(const slothjson::RParticipants_t &list, bool terminals);
    void showNoticeTypes(const std::vector<slothjson::RDictionaryItem_t> &selection);

    struct Ui;
    Ui *ui = nullptr;
    QPointer<MeetingHistoryDetialPage> detailWindow;
    slothjson::PelmarkListDetial_t meetDetail;
    QList<QLabel *> terminalLabels;
    QList<QLabel *> participantLabels;
    QString confIdText;
    QString meetNameText;
    float scaleRatio = 1.0f;
    QString confPwdText;
    bool configLoaded = false;
    bool locationVisible = true;
    bool emailNoticeVisible = true;
    bool messageNoticeVisible = true;
    QStyledItemDelegate *comboDelegate = nullptr;
    slothjson::RDictionaryInfo_t dictionaryInfo;
    QString inviteTypes;
    QButtonGroup *noticeGroup = nullptr;
    int noticeCount = 0;
    QString language = QStringLiteral("zh");
    int asrEnabled = 0;
};

} // namespace Pelmark
