<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RAudienceItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>RAudienceListWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudientComponent</name>
    <message>
        <source>UPGuest</source>
        <translation>UPGuest</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Request to become a Panelist</source>
        <translation>Request to become a Panelist</translation>
    </message>
    <message>
        <source>cancle request</source>
        <translation>cancle request</translation>
    </message>
</context>
<context>
    <name>RAudientWait</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>RPanelAttendeeMenu</name>
    <message>
        <source>设为焦点</source>
        <translation>Set focus</translation>
    </message>
    <message>
        <source>取消焦点</source>
        <translation>Cancel focus</translation>
    </message>
    <message>
        <source>选看视频</source>
        <translation>Select video</translation>
    </message>
    <message>
        <source>取消选看</source>
        <translation>Cancel selection</translation>
    </message>
    <message>
        <source>控制摄像头</source>
        <translation>Control camera</translation>
    </message>
    <message>
        <source>停止控制摄像头</source>
        <translation>Stop controlling</translation>
    </message>
    <message>
        <source>取消申请</source>
        <translation>Cancel application</translation>
    </message>
    <message>
        <source>设为主持人</source>
        <translation>Make host</translation>
    </message>
    <message>
        <source>设为联席主持人</source>
        <translation>Make co-host</translation>
    </message>
    <message>
        <source>收回联席主持人权限</source>
        <translation>Withdraw co-host</translation>
    </message>
    <message>
        <source>镜头控制</source>
        <translation>Camera control</translation>
    </message>
    <message>
        <source>呼叫</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>短信邀请</source>
        <translation>SMS invitation</translation>
    </message>
    <message>
        <source>邮件邀请</source>
        <translation>Email invitation</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>移为观众</source>
        <translation>Move to audience</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>加入等候区</source>
        <translation>Move to waiting area</translation>
    </message>
    <message>
        <source>拒绝举手发言</source>
        <translation>Refuse raised hand</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelAttendeesManage</name>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>On Line</source>
        <translation>On Line</translation>
    </message>
    <message>
        <source>Mute All</source>
        <translation>Mute All</translation>
    </message>
    <message>
        <source>Forced silence</source>
        <translation>Forced silence</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Batch operation</source>
        <translation>Batch operation</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Select Online</source>
        <translation>Select Online</translation>
    </message>
    <message>
        <source>Select HandUp</source>
        <translation>Select HandUp</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Attendees(%1/%2)</source>
        <translation>Attendees(%1/%2)</translation>
    </message>
    <message>
        <source>Audience(%1)</source>
        <translation>Audience(%1)</translation>
    </message>
    <message>
        <source>Waiting area(%1)</source>
        <translation>Waiting area(%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Agreement</translation>
    </message>
    <message>
        <source>Raise your hand to speak</source>
        <translation>Raise your hand to speak</translation>
    </message>
    <message>
        <source>Remove forced silence</source>
        <translation>Remove forced silence</translation>
    </message>
    <message>
        <source>Cancel a show of hands</source>
        <translation>Cancel a show of hands</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>standard terminal can not move to audience</source>
        <translation>standard terminal can not move to audience</translation>
    </message>
    <message>
        <source>has</source>
        <translation>has</translation>
    </message>
    <message>
        <source>move to audience</source>
        <translation>move to audience</translation>
    </message>
    <message>
        <source>The name cannot be empty</source>
        <translation>The name cannot be empty</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Roll call, please wait</source>
        <translation>Roll call, please wait</translation>
    </message>
    <message>
        <source>Cancel forced silence</source>
        <translation>Cancel forced silence</translation>
    </message>
    <message>
        <source>After the cancellation of mandatory mute, participants can remove the mute by themselves</source>
        <translation>After the cancellation of mandatory mute, participants can remove the mute by themselves</translation>
    </message>
    <message>
        <source>After the mandatory mute, participants can not remove the mute, to the host Request permission to raise your hand</source>
        <translation>After the mandatory mute, participants can not remove the mute, to the host Request permission to raise your hand</translation>
    </message>
    <message>
        <source>Please select participants in the waiting area</source>
        <translation>Please select participants in the waiting area</translation>
    </message>
    <message>
        <source>All participants will be silenced when access is allowed</source>
        <translation>All participants will be silenced when access is allowed</translation>
    </message>
    <message>
        <source>After denial of access, all participants will be removed from the waiting area</source>
        <translation>After denial of access, all participants will be removed from the waiting area</translation>
    </message>
    <message>
        <source>has become a Guest</source>
        <translation>has become a Guest</translation>
    </message>
    <message>
        <source>You are controlling</source>
        <translation>You are controlling</translation>
    </message>
    <message>
        <source>s camera pan-tilt, if you want to switch, please close the current control permission and try again</source>
        <translation>s camera pan-tilt, if you want to switch, please close the current control permission and try again</translation>
    </message>
    <message>
        <source>rPanelAttendmanageInviteMenu</source>
        <translation>rPanelAttendmanageInviteMenu</translation>
    </message>
    <message>
        <source>AddressBook Invite</source>
        <translation>AddressBook Invite</translation>
    </message>
    <message>
        <source>ConferenceRoom System</source>
        <translation>ConferenceRoom System</translation>
    </message>
    <message>
        <source>DialUp Invite</source>
        <translation>DialUp Invite</translation>
    </message>
    <message>
        <source>Copy invitation link</source>
        <translation>Copy invitation link</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RParticipantComponent</name>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>All participants are muted</source>
        <translation>All participants are muted</translation>
    </message>
    <message>
        <source>Meeting Link Copy</source>
        <translation>Meeting Link Copy</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RWaitListWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RparticipantDelegate</name>
    <message>
        <source>(Me, presenter)</source>
        <translation>(Me, presenter)</translation>
    </message>
    <message>
        <source>(Me, cohost)</source>
        <translation>(Me, cohost)</translation>
    </message>
    <message>
        <source>(Me, the participant)</source>
        <translation>(Me, the participant)</translation>
    </message>
    <message>
        <source>(presenter)</source>
        <translation>(presenter)</translation>
    </message>
    <message>
        <source>(cohost)</source>
        <translation>(cohost)</translation>
    </message>
    <message>
        <source>[offline]</source>
        <translation>[offline]</translation>
    </message>
    <message>
        <source>[PC online]</source>
        <translation>[PC online]</translation>
    </message>
    <message>
        <source>[Terminal online]</source>
        <translation>[Terminal online]</translation>
    </message>
    <message>
        <source>[Standard Terminal online]</source>
        <translation>[Standard Terminal online]</translation>
    </message>
    <message>
        <source>[Monitor online]</source>
        <translation>[Monitor online]</translation>
    </message>
    <message>
        <source>[Mobile Online]</source>
        <translation>[Mobile Online]</translation>
    </message>
    <message>
        <source>[MAC online]</source>
        <translation>[MAC online]</translation>
    </message>
    <message>
        <source>[Webside online]</source>
        <translation>[Webside online]</translation>
    </message>
    <message>
        <source>[WeChat online]</source>
        <translation>[WeChat online]</translation>
    </message>
    <message>
        <source>[online]</source>
        <translation>[online]</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RparticipantListWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::rwaitListDelegate</name>
    <message>
        <source>Refuse</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
</context>
</TS>
