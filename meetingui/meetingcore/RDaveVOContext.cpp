/*
 * Answers questions about the running meeting by asking the facade's managers at each call, so no
 * room or user state is cached here. setEngine supplies the managers through a Param; before that,
 * or after it is given null, the queries return their fixed answers. Role and state checks build
 * on a few basic queries, which in turn rest on userId and the facade's success flag. Settings
 * pushed by the host are kept as plain values beside them. The last part reads the service's
 * invitation template, either to find its fields or to fill them with the room's values.
 */
#include "meetingui/meetingcore/RDaveVOContext.h"

#include "qtcore/helpers/UiHelpers.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <QStringList>

namespace Zq::RDaveVOPresenter {

namespace {

// The skin "blue" is the default skin under its old name.
QString skinName(const QString &configured)
{
    return configured == QLatin1String("blue") ? QStringLiteral("default") : configured;
}

// The facade's device states as the views count them: 0 stays, 1 (on)
// becomes 2, anything else 1.
int viewDeviceState(int state)
{
    // Traced: 0 gives 0, 1 gives 2, and 2 or any higher value gives 1.
    if (state == 0)
        return 0;
    return state == 1 ? 2 : 1;
}

// Replaces each occurrence in place. An empty value removes the placeholder from the text.
void replaceAll(QString &text, const char *placeholder, const std::string &value)
{
    text.replace(QLatin1String(placeholder), QString::fromStdString(value), Qt::CaseSensitive);
}

} // namespace

RDaveVOContext &RDaveVOContext::instance()
{
    // Built on the first call, and the constructor reads the configured skin names at that moment;
    // a later change of the configuration does not reach them by itself.
    static RDaveVOContext context;
    return context;
}

RDaveVOContext::RDaveVOContext()
{
    reset();
}

void RDaveVOContext::reset()
{
    // The two raw pointers come out of the Param and are cleared along with it, so none is left
    // pointing into a released one.
    m_param.reset();
    m_roomControlMgr = nullptr;
    m_screenShareMgr = nullptr;
    m_domains.clear();
    m_proxyDomains.clear();
    m_account.clear();
    m_proScreen = false;
    m_functionConfig = zqpaas::RPAASFunctionConfig();
    // A fresh context counts as changed until setDomains has compared a first value.
    m_domainChanged = true;
    m_uiSkinName = skinName(Wendrill::getAppUiStyleQss());
    m_meetSkinName = skinName(Wendrill::getAppUiStyleMeetQss());
    m_customConfig.titleIcon = "/config/image/tolvaneTitleHD.png";
    m_customConfig.titleBarName_En = "TolVane";
    m_customConfig.titleBarName = QString::fromLocal8Bit("Tolvane").toStdString();
}

void RDaveVOContext::setEngine(std::shared_ptr<Param> param)
{
    // From here on m_param must be read, because the moved-from argument is empty. Holding the
    // shared pointer keeps the Param alive while the raw manager pointers taken from it are in
    // use. Null clears both managers.
    m_param = std::move(param);
    m_roomControlMgr = m_param ? m_param->roomControlMgr : nullptr;
    m_screenShareMgr = m_param ? m_param->screenShareMgr : nullptr;
}

void RDaveVOContext::setDomains(const std::string &domains)
{
    // Compared before the assignment, as afterwards the two would be equal. The flag describes the
    // last call alone: setting "a", "b", "b" leaves it false.
    m_domainChanged = domains != m_domains;
    m_domains = domains;
}

void RDaveVOContext::setCustomConfig(const zqpaas::RPAASCustomConfig &config)
{
    // Copies these three fields and leaves the rest of the stored record as it was.
    m_customConfig.titleBarName = config.titleBarName;
    m_customConfig.titleBarName_En = config.titleBarName_En;
    m_customConfig.titleIcon = config.titleIcon;
}

int RDaveVOContext::userId(int kind) const
{
    // 0 stands for no user; isLocalSharing relies on that.
    return m_roomControlMgr ? m_roomControlMgr->getUserId(rudvane::eRUserIdType(kind)) : 0;
}

int RDaveVOContext::exclusiveUserId() const
{
    return m_roomControlMgr ? m_roomControlMgr->getExclusiveUserId() : 0;
}

bool RDaveVOContext::getUserInfo(int userId, rudvane::RUserInfo &info) const
{
    // The record is meaningful only when this returns true, so callers test the result before
    // reading a field.
    return m_roomControlMgr && m_roomControlMgr->getUserInfo(info, userId).bSuccess;
}

bool RDaveVOContext::getLocalUserInfo(rudvane::RUserInfo &info) const
{
    return getUserInfo(localUserId(), info);
}

bool RDaveVOContext::getUserList(std::list<rudvane::RUserInfo> &list, int listType) const
{
    return m_roomControlMgr &&
           m_roomControlMgr->getUserList(list, rudvane::eRUserListType(listType)).bSuccess;
}

bool RDaveVOContext::getRoomInfo(rudvane::RRoomInfo &info) const
{
    return m_roomControlMgr && m_roomControlMgr->getRoomInfo(info).bSuccess;
}

bool RDaveVOContext::getRoomDetailInfo(rudvane::RRoomDetailInfo &info) const
{
    return m_roomControlMgr && m_roomControlMgr->getRoomDetailInfo(info).bSuccess;
}

std::string RDaveVOContext::sharerName() const
{
    rudvane::RUserInfo info;
    return getUserInfo(sharerUserId(), info) ? info.userName : std::string();
}

bool RDaveVOContext::isChair() const
{
    return m_roomControlMgr && m_roomControlMgr->getIsChair();
}

bool RDaveVOContext::isRollCalling() const
{
    return m_roomControlMgr && m_roomControlMgr->getIsRollCallIng();
}

bool RDaveVOContext::isAudioDisconnected() const
{
    return !m_roomControlMgr || m_roomControlMgr->getIsDisConnectAudio();
}

bool RDaveVOContext::isAudioConnected() const
{
    // Not the opposite of isAudioDisconnected: with no manager neither answer can be had by
    // negating the other.
    return !m_roomControlMgr || !m_roomControlMgr->getIsDisConnectAudio();
}

int RDaveVOContext::ownAudioState() const
{
    // Without a manager the answer is 1, the same as for a device that is neither in state 0 nor
    // on.
    return m_roomControlMgr ? viewDeviceState(m_roomControlMgr->getOwnAudioState()) : 1;
}

int RDaveVOContext::ownVideoState() const
{
    return m_roomControlMgr ? viewDeviceState(m_roomControlMgr->getOwnVideoState()) : 1;
}

void RDaveVOContext::answerVideoControl(std::uint64_t userId, bool agree) const
{
    if (m_roomControlMgr)
        m_roomControlMgr->rspVideoControlApply(userId, agree);
}

void RDaveVOContext::setVideoControlCmd(std::uint64_t userId, int command) const
{
    if (m_roomControlMgr)
        m_roomControlMgr->setVideoControlCmd(userId, rudvane::eRVideoCtrlCmd(command));
}

bool RDaveVOContext::roomStateIs(int state) const
{
    rudvane::RRoomInfo info;
    // A failed query makes this false for any state, so a false isInMeeting does not prove that
    // the meeting has ended.
    return getRoomInfo(info) && info.roomState == state;
}

bool RDaveVOContext::isAudience() const
{
    rudvane::RRoomInfo info;
    return getRoomInfo(info) && info.isAudience;
}

bool RDaveVOContext::isChairMode() const
{
    rudvane::RRoomDetailInfo detail;
    return getRoomDetailInfo(detail) && detail.roomMode == 1;
}

bool RDaveVOContext::isForceMute() const
{
    rudvane::RRoomDetailInfo detail;
    return getRoomDetailInfo(detail) && detail.isForceMute;
}

bool RDaveVOContext::isCoHost() const
{
    rudvane::RUserInfo info;
    return localInfo(info) && info.isCoHost;
}

bool RDaveVOContext::isLocalHandUp() const
{
    rudvane::RUserInfo info;
    return localInfo(info) && info.isHandup;
}

bool RDaveVOContext::isLocalSpecialType() const
{
    rudvane::RUserInfo info;
    return localInfo(info) && info.isProScreen;
}

bool RDaveVOContext::isLocalInWaitGroup() const
{
    rudvane::RUserInfo info;
    return localInfo(info) && info.eGroupType == 1;
}

bool RDaveVOContext::localHasAudioDevice() const
{
    rudvane::RUserInfo info;
    // The success of the query comes first: an unknown local user counts as having no audio
    // device.
    return localInfo(info) && info.audioState != rudvane::eRDevNone;
}

bool RDaveVOContext::isLocalSharing() const
{
    const int sharer = sharerUserId();
    // The test against 0 matters: without a manager both ids are 0 and would otherwise compare
    // equal, reporting a share that does not exist.
    return sharer != 0 && sharer == localUserId();
}

bool RDaveVOContext::isLocalSharer() const
{
    if (!m_roomControlMgr)
        return false;
    // Unlike isLocalSharing, this also asks the share manager, so a sharer id does not count while
    // the state is eShareNone. With no share manager the ids alone decide.
    if (m_screenShareMgr && m_screenShareMgr->getShareState() == rudvane::eShareNone)
        return false;
    return sharerUserId() == localUserId();
}

int RDaveVOContext::shareState() const
{
    return m_screenShareMgr ? int(m_screenShareMgr->getShareState()) : 0;
}

bool RDaveVOContext::isShareStateNone() const
{
    // False without a manager, although shareState then gives 0. Both this and isShareStateActive
    // can be false at once, so neither replaces the negation of the other.
    return m_screenShareMgr && m_screenShareMgr->getShareState() == rudvane::eShareNone;
}

bool RDaveVOContext::isShareStateActive() const
{
    return m_screenShareMgr && m_screenShareMgr->getShareState() == rudvane::eShareRunning;
}

bool RDaveVOContext::getCasRecvScreenConfig(rudvane::RCasRecvScreenConfig &config) const
{
    return m_screenShareMgr && m_screenShareMgr->getCasRecvScreenConfig(config).bSuccess;
}

QString RDaveVOContext::inviteTemplateFields(QString &inviteCodeKey, QString &joinLinkText,
                                             QString &browserLinkText, QString &confPwdKey,
                                             QString &chairmanKey, QString &startTimeKey,
                                             QString &confIdKey, QString &subjectKey) const
{
    // Returns before touching the output texts, so the caller's values stay. The same goes for a
    // field whose label the template lacks; callers should pass in the defaults they want.
    if (!m_roomControlMgr)
        return QString();
    bool flag = false;
    std::string raw;
    m_roomControlMgr->getConfInviteTemplate(flag, raw);
    const QString t = QString::fromStdString(raw);

    const struct
    {
        const char *label;
        QString *out;
        const char *value;
    } labels[] = {
        {"邀请码", &inviteCodeKey, "{inviteCode}"}, {"会议时间：", &startTimeKey, "{startTime}"},
        {"会议号：", &confIdKey, "{thirdConfId}"},  {"会议密码：", &confPwdKey, "{confPwd}"},
        {"主持人：", &chairmanKey, "{chairman}"},   {"会议主题：", &subjectKey, "{subject}"},
    };
    // A label found in the template yields the placeholder that stands for its value: "会议号：" sets
    // confIdKey to "{thirdConfId}". The labels are decoded as UTF-8, so the source has to be
    // compiled with UTF-8 literals.
    for (const auto &entry : labels)
        if (t.contains(QString::fromUtf8(entry.label), Qt::CaseSensitive))
            *entry.out = QString::fromLatin1(entry.value);

    const QString joinLabel = QStringLiteral("点击链接直接加入会议：");
    const QString browserLabel = QStringLiteral("浏览器打开直接加入会议：");
    const auto firstPiece = [](const QStringList &pieces) {
        return pieces.isEmpty() ? QString() : QString(pieces.first()).remove(QLatin1Char('\n'));
    };
    // The link is the text between its label and the next section. From
    // "点击链接直接加入会议：X\n浏览器打开直接加入会议：Y\n邀请码" come joinLinkText "X" and browserLinkText "Y", with line
    // breaks removed.
    if (t.contains(joinLabel)) {
        const QStringList parts = t.split(joinLabel, Qt::KeepEmptyParts);
        if (parts.size() < 2) {
            joinLinkText.clear();
        } else {
            const QString &p = parts.at(1);
            // Without the browser label the shorter heading ends the link. If that is missing too,
            // split returns one piece and the link runs to the end of the template.
            const QString cut =
                t.contains(browserLabel) ? browserLabel : QStringLiteral("浏览器入会");
            joinLinkText = firstPiece(p.split(cut, Qt::KeepEmptyParts));
        }
    }
    if (t.contains(browserLabel)) {
        const QStringList parts = t.split(browserLabel, Qt::KeepEmptyParts);
        if (parts.size() < 2)
            browserLinkText.clear();
        else
            browserLinkText =
                firstPiece(parts.at(1).split(QStringLiteral("邀请码"), Qt::KeepEmptyParts));
    }
    return t;
}

bool RDaveVOContext::inviteText(QString &text, bool &flag) const
{
    // On this path flag keeps the caller's value; further down the manager's call receives it.
    if (!m_roomControlMgr) {
        text.clear();
        return false;
    }
    std::string raw;
    m_roomControlMgr->getConfInviteTemplate(flag, raw);
    text = QString::fromStdString(raw);
    // A template without a single known placeholder is refused and the text cleared. The list has
    // to match the replacements below, or a template using just a new placeholder would be turned
    // down.
    bool any = false;
    for (const char *placeholder : {"{thirdConfId}", "{confPwd}", "{inviteCode}", "{startTime}",
                                    "{subject}", "{invitePerson}", "{chairman}", "{companyID}"})
        any = any || text.contains(QLatin1String(placeholder), Qt::CaseSensitive);
    if (!any) {
        text.clear();
        return false;
    }
    rudvane::RRoomInfo room;
    const bool haveRoom = getRoomInfo(room);
    // A failed query may have left the record half filled, so it is put back to its defaults. The
    // owner is looked up through room.userId, which means nothing without a room.
    if (!haveRoom)
        room = rudvane::RRoomInfo();
    rudvane::RUserInfo owner;
    if (!haveRoom || !getUserInfo(room.userId, owner))
        owner = rudvane::RUserInfo();
    rudvane::RUserInfo chair;
    if (!getUserInfo(chairUserId(), chair))
        chair = rudvane::RUserInfo();

    // The room's number, else the conference's; with neither the
    // placeholder stays for the reader to see what is missing.
    const std::string &confNumber = !room.roomId.empty() ? room.roomId : room.confId;
    if (!confNumber.empty())
        replaceAll(text, "{thirdConfId}", confNumber);
    // From here on an empty value simply erases its placeholder, unlike the conference number
    // above.
    replaceAll(text, "{confPwd}", room.roomPwd);
    replaceAll(text, "{inviteCode}", room.inviteCode);
    replaceAll(text, "{startTime}", room.startTime);
    replaceAll(text, "{subject}", room.roomName);
    replaceAll(text, "{invitePerson}", owner.userName);
    replaceAll(text, "{chairman}", chair.userName);
    replaceAll(text, "{companyID}", room.companyId);
    return true;
}

} // namespace Zq::RDaveVOPresenter
