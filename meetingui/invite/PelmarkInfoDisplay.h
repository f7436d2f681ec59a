#pragma once

#include "meetingui/mainwindow/IMeetingInfoDisplay.h"

#include <QMap>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Zq::RDaveVOView {

// The meeting-information panel the meeting window drops under its title
// bar: one row (a title and its value) for each of the meeting number,
// subject, start time, password, invitation code, host and the two join
// links, each hidden until its value is set. Its four buttons only report
// the request (copy the number, either link, or the whole invitation); the
// window does the copying. Values are shown as plain text, wrapped to the
// panel's width. GUI thread.
class MIVAREXWINDOW_EXPORT PelmarkInfoDisplay : public IMeetingInfoDisplay
{
    Q_OBJECT
public:
    enum Row {
        MeetingNumber,
        Subject,
        StartTime,
        Password,
        InviteCode,
        Host,
        ClientLink,
        WebLink,
        RowCount
    };

    explicit PelmarkInfoDisplay(QWidget *parent = nullptr);
    ~PelmarkInfoDisplay() override;

    // Empties every value and hides every row.
    void clearInfo();
    // Hides the rows whose placeholder the invitation template lacks.
    void applyTemplate(const QString &templateText);
    // The panel's height becomes that of the rows shown.
    void fitHeight();
    // Asked by setHost: an audience member is not shown the host.
    void setAudienceCheck(std::function<bool()> isAudience)
    {
        m_isAudience = std::move(isAudience);
    }

    void setMeetingNumber(const QString &text) override;
    void setSubject(const QString &text) override;
    void setStartTime(const QString &text) override;
    void setPassword(const QString &text) override;
    void setInviteCode(const QString &text) override;
    void setHost(const QString &name) override;
    void setClientLink(const QString &link) override;
    void setWebLink(const QString &link) override;
    QString meetingNumberText() const override { return m_values.value(MeetingNumber); }
    QString clientLinkText() const override { return m_values.value(ClientLink); }
    QString webLinkText() const override { return m_values.value(WebLink); }

    void clearDisplay() override { clearInfo(); }
    void setTemplate(const QString &text) override { applyTemplate(text); }
    void fitToRows() override { fitHeight(); }

    // For the window's tests and the screenshots.
    QWidget *row(Row which) const { return m_rows[which]; }
    QString rowValue(Row which) const { return m_values.value(which); }
    QPushButton *copyNumberButton() const { return m_copyNumber; }
    QPushButton *clientLinkButton() const { return m_copyClient; }
    QPushButton *webLinkButton() const { return m_copyWeb; }
    QPushButton *copyInfoButton() const { return m_copyInfo; }

private:
    void setRow(Row which, const QString &value);

    QWidget *m_rows[RowCount] = {};
    QLabel *m_valueLabels[RowCount] = {};
    QMap<int, QString> m_values;
    QPushButton *m_copyNumber = nullptr;
    QPushButton *m_copyClient = nullptr;
    QPushButton *m_copyWeb = nullptr;
    QPushButton *m_copyInfo = nullptr;
    std::function<bool()> m_isAudience;
};

} // namespace Zq::RDaveVOView
