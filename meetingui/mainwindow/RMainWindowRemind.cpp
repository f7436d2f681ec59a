// The meeting window's reminders of the user's meetings that have started:
// one small window per meeting and start time in the screen's lower right
// corner; a click on its join line asks the presenters to join that
// meeting, closing it discards the reminder.
#include "meetingui/mainwindow/RMainWindow.h"
#include "messages/RRemindInfo_t.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/PelmarkRemind.h"
#include "qtcore/helpers/UiHelpers.h"
#include "rtcrecords/RCallBackRecords.h"

#include <QDateTime>

namespace Zq::RDaveVOView {

namespace {

// Milliseconds since the epoch as local time; a text that is no decimal
// number is shown as it came.
QString formattedStart(const std::string &millis)
{
    bool ok = false;
    const qint64 value = QString::fromStdString(millis).trimmed().toLongLong(&ok);
    if (!ok)
        return QString::fromStdString(millis);
    return QDateTime::fromMSecsSinceEpoch(value).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

void RMainWindow::updateMeetingRemindInfo(rudvane::PelmarkRemindInfo info)
{
    const QString start = formattedStart(info.starttime);
    slothjson::RRemindInfo_t record;
    record.theme = info.theme;
    record.starttime = start.toStdString();
    record.host = info.host;
    record.num = info.num;
    record.joinmeeting_ifon.conferenceId = info.conferenceId;
    record.joinmeeting_ifon.bstartvideo = info.bstartvideo;
    record.joinmeeting_ifon.bstartaudio = info.bstartaudio;
    record.joinmeeting_ifon.pwd = info.pwd;
    std::string text;
    slothjson::dump_to_string(record, text);

    auto *remind =
        new PelmarkRemind(Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini")), nullptr);
    connect(remind, &PelmarkRemind::sign_ClicktoJoin, this,
            &RMainWindow::slot_meetingremind_joinin);
    connect(remind, &PelmarkRemind::sign_CloseWgt, this, &RMainWindow::slot_meetingremind_Close);
    // A top-level window of its own: it goes with the meeting window.
    connect(this, &QObject::destroyed, remind, &QObject::deleteLater);
    remind->setConferenceHost(QString::fromStdString(info.host));
    remind->setConferenceTheme(QString::fromStdString(info.theme));
    remind->setConferenceStartTime(start);
    remind->setConferenceNum(QString::fromStdString(info.num));
    remind->setJoinInfo(text);
    const QString key = QString::fromStdString(info.num) + start;
    remind->setRemindKey(key);
    // A second reminder of the same meeting replaces the first on screen
    // too: no window is left open that the table no longer knows.
    if (PelmarkRemind *old = m_meetingRemindMap.take(key)) {
        old->disconnect(this);
        appendExcludedWin(old->winId(), false);
        old->close();
        old->deleteLater();
    }
    m_meetingRemindMap.insert(key, remind);
    remind->show();
    appendExcludedWin(remind->winId(), true);
}

void RMainWindow::slot_meetingremind_joinin(QString qstrInfo)
{
    slothjson::RRemindInfo_t record;
    if (!slothjson::load_from_string(qstrInfo.toStdString(), record)) {
        rtraceLog(3, "RMainWindow::slot_meetingremind_joinin: unreadable reminder");
        record = slothjson::RRemindInfo_t();
    }
    rudvane::PelmarkRemindInfo value;
    value.theme = record.theme;
    value.starttime = record.starttime;
    value.host = record.host;
    value.num = record.num;
    value.conferenceId = record.joinmeeting_ifon.conferenceId;
    value.bstartvideo = record.joinmeeting_ifon.bstartvideo;
    value.bstartaudio = record.joinmeeting_ifon.bstartaudio;
    value.pwd = record.joinmeeting_ifon.pwd;
    signal_meetingRemindJoin(value);
}

void RMainWindow::slot_meetingremind_Close(QString qstrkey)
{
    // Only the reminder the table holds removes its entry: a replaced one
    // closing late leaves its successor in place.
    auto *from = qobject_cast<PelmarkRemind *>(sender());
    const auto it = m_meetingRemindMap.find(qstrkey);
    if (it == m_meetingRemindMap.end() || (from && it.value() != from))
        return;
    PelmarkRemind *remind = it.value();
    m_meetingRemindMap.erase(it);
    appendExcludedWin(remind->winId(), false);
    remind->deleteLater();
}

} // namespace Zq::RDaveVOView
