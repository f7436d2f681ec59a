#pragma once

#include <QString>
#include <QWidget>

#include "mivarexwindow_export.h"

namespace Zq::RDaveVOView {

// What the meeting window needs of its meeting-information panel (the
// meeting number, subject, start time, password, invitation code, host and
// the two join links, each row shown only when filled, and the copy
// requests). The panel itself is made by whoever provides it, through the
// window's factory.
class MIVAREXWINDOW_EXPORT IMeetingInfoDisplay : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~IMeetingInfoDisplay() override;

    // Every value emptied, every row hidden.
    virtual void clearDisplay() = 0;
    virtual void setMeetingNumber(const QString &text) = 0;
    virtual void setInviteCode(const QString &text) = 0;
    virtual void setPassword(const QString &text) = 0;
    virtual void setHost(const QString &name) = 0;
    virtual void setStartTime(const QString &text) = 0;
    virtual void setClientLink(const QString &link) = 0;
    virtual void setWebLink(const QString &link) = 0;
    virtual void setSubject(const QString &text) = 0;
    // The invitation template: rows whose placeholder it lacks stay hidden.
    virtual void setTemplate(const QString &text) = 0;
    virtual QString meetingNumberText() const = 0;
    virtual QString clientLinkText() const = 0;
    virtual QString webLinkText() const = 0;
    // Sizes itself to the rows shown.
    virtual void fitToRows() = 0;

Q_SIGNALS:
    void sig_ctrlClientIn();
    void sig_ctrlWebIn();
    void sig_CopyMeetCode();
    void sig_CopyMeetInfo();
};

} // namespace Zq::RDaveVOView
