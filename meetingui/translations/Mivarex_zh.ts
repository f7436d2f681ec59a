<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RAudienceItemWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>RAudienceListWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudientComponent</name>
    <message>
        <source>UPGuest</source>
        <translation>申请成为嘉宾</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Request to become a Panelist</source>
        <translation>申请成为嘉宾</translation>
    </message>
    <message>
        <source>cancle request</source>
        <translation>取消申请</translation>
    </message>
</context>
<context>
    <name>RAudientWait</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>RPanelAttendeeMenu</name>
    <message>
        <source>设为焦点</source>
        <translation>设为焦点</translation>
    </message>
    <message>
        <source>取消焦点</source>
        <translation>取消焦点</translation>
    </message>
    <message>
        <source>选看视频</source>
        <translation>选看视频</translation>
    </message>
    <message>
        <source>取消选看</source>
        <translation>取消选看</translation>
    </message>
    <message>
        <source>控制摄像头</source>
        <translation>控制摄像头</translation>
    </message>
    <message>
        <source>停止控制摄像头</source>
        <translation>停止控制摄像头</translation>
    </message>
    <message>
        <source>取消申请</source>
        <translation>取消申请</translation>
    </message>
    <message>
        <source>设为主持人</source>
        <translation>设为主持人</translation>
    </message>
    <message>
        <source>设为联席主持人</source>
        <translation>设为联席主持人</translation>
    </message>
    <message>
        <source>收回联席主持人权限</source>
        <translation>收回联席主持人权限</translation>
    </message>
    <message>
        <source>镜头控制</source>
        <translation>镜头控制</translation>
    </message>
    <message>
        <source>呼叫</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>短信邀请</source>
        <translation>短信邀请</translation>
    </message>
    <message>
        <source>邮件邀请</source>
        <translation>邮件邀请</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>移为观众</source>
        <translation>移为观众</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>改名</translation>
    </message>
    <message>
        <source>加入等候区</source>
        <translation>加入等候区</translation>
    </message>
    <message>
        <source>拒绝举手发言</source>
        <translation>拒绝举手发言</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelAttendeesManage</name>
    <message>
        <source>Participants</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>On Line</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Mute All</source>
        <translation>全体静音</translation>
    </message>
    <message>
        <source>Forced silence</source>
        <translation>强制静音</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>举手</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Batch operation</source>
        <translation>批量操作</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select Online</source>
        <translation>选择在线</translation>
    </message>
    <message>
        <source>Select HandUp</source>
        <translation>选择举手</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>申请</translation>
    </message>
    <message>
        <source>Attendees(%1/%2)</source>
        <translation>参会者(%1/%2)</translation>
    </message>
    <message>
        <source>Audience(%1)</source>
        <translation>观众(%1)</translation>
    </message>
    <message>
        <source>Waiting area(%1)</source>
        <translation>等候区(%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>Raise your hand to speak</source>
        <translation>举手发言</translation>
    </message>
    <message>
        <source>Remove forced silence</source>
        <translation>解除强制静音</translation>
    </message>
    <message>
        <source>Cancel a show of hands</source>
        <translation>取消举手</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>改名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>standard terminal can not move to audience</source>
        <translation>标准终端不能移为观众</translation>
    </message>
    <message>
        <source>has</source>
        <translation>已</translation>
    </message>
    <message>
        <source>move to audience</source>
        <translation>移为观众</translation>
    </message>
    <message>
        <source>The name cannot be empty</source>
        <translation>名称不能为空</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Roll call, please wait</source>
        <translation>正在点名，请稍候</translation>
    </message>
    <message>
        <source>Cancel forced silence</source>
        <translation>取消强制静音</translation>
    </message>
    <message>
        <source>After the cancellation of mandatory mute, participants can remove the mute by themselves</source>
        <translation>取消强制静音后，参会者可以自行解除静音</translation>
    </message>
    <message>
        <source>After the mandatory mute, participants can not remove the mute, to the host Request permission to raise your hand</source>
        <translation>强制静音后，参会者不能自行解除静音，需举手向主持人申请发言</translation>
    </message>
    <message>
        <source>Please select participants in the waiting area</source>
        <translation>请选择等候区中的参会者</translation>
    </message>
    <message>
        <source>All participants will be silenced when access is allowed</source>
        <translation>允许进入后，所有参会者将被静音</translation>
    </message>
    <message>
        <source>After denial of access, all participants will be removed from the waiting area</source>
        <translation>拒绝进入后，所有参会者将被移出等候区</translation>
    </message>
    <message>
        <source>has become a Guest</source>
        <translation>已成为嘉宾</translation>
    </message>
    <message>
        <source>You are controlling</source>
        <translation>您正在控制</translation>
    </message>
    <message>
        <source>s camera pan-tilt, if you want to switch, please close the current control permission and try again</source>
        <translation>的摄像头云台，如需切换，请先关闭当前控制权限后重试</translation>
    </message>
    <message>
        <source>rPanelAttendmanageInviteMenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddressBook Invite</source>
        <translation>通讯录邀请</translation>
    </message>
    <message>
        <source>ConferenceRoom System</source>
        <translation>会议室系统</translation>
    </message>
    <message>
        <source>DialUp Invite</source>
        <translation>电话邀请</translation>
    </message>
    <message>
        <source>Copy invitation link</source>
        <translation>复制邀请链接</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RParticipantComponent</name>
    <message>
        <source>Participants</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>All participants are muted</source>
        <translation>已全体静音</translation>
    </message>
    <message>
        <source>Meeting Link Copy</source>
        <translation>会议链接已复制</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RWaitListWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RparticipantDelegate</name>
    <message>
        <source>(Me, presenter)</source>
        <translation>(我，主持人)</translation>
    </message>
    <message>
        <source>(Me, cohost)</source>
        <translation>(我，联席主持人)</translation>
    </message>
    <message>
        <source>(Me, the participant)</source>
        <translation>(我，参会者)</translation>
    </message>
    <message>
        <source>(presenter)</source>
        <translation>(主持人)</translation>
    </message>
    <message>
        <source>(cohost)</source>
        <translation>(联席主持人)</translation>
    </message>
    <message>
        <source>[offline]</source>
        <translation>[离线]</translation>
    </message>
    <message>
        <source>[PC online]</source>
        <translation>[PC在线]</translation>
    </message>
    <message>
        <source>[Terminal online]</source>
        <translation>[终端在线]</translation>
    </message>
    <message>
        <source>[Standard Terminal online]</source>
        <translation>[标准终端在线]</translation>
    </message>
    <message>
        <source>[Monitor online]</source>
        <translation>[监控在线]</translation>
    </message>
    <message>
        <source>[Mobile Online]</source>
        <translation>[手机在线]</translation>
    </message>
    <message>
        <source>[MAC online]</source>
        <translation>[MAC在线]</translation>
    </message>
    <message>
        <source>[Webside online]</source>
        <translation>[网页在线]</translation>
    </message>
    <message>
        <source>[WeChat online]</source>
        <translation>[微信在线]</translation>
    </message>
    <message>
        <source>[online]</source>
        <translation>[在线]</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>解除静音</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RparticipantListWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::rwaitListDelegate</name>
    <message>
        <source>Refuse</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
</context>
</TS>
