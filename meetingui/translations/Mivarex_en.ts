<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Acquen</name>
    <message>
        <source>meeting Set</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Video set</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio set</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>General set</source>
        <translation>General</translation>
    </message>
    <message>
        <source>MeetingShare Set</source>
        <translation>Sharing</translation>
    </message>
    <message>
        <source>The setting could not be saved</source>
        <translation>The setting could not be saved</translation>
    </message>
</context>
<context>
    <name>BackWgt</name>
    <message>
        <source>BackWgt</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>CenterLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Polling</translation>
    </message>
</context>
<context>
    <name>DaveVODialog</name>
    <message>
        <source>Dialog</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>服务器地址：</source>
        <translation>Server address:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>UserID:</source>
        <translation>User ID:</translation>
    </message>
    <message>
        <source>RoomID:</source>
        <translation>Room ID:</translation>
    </message>
    <message>
        <source>参会名字</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Token:</source>
        <translation>Token:</translation>
    </message>
    <message>
        <source>投屏入会</source>
        <translation>Join to share the screen</translation>
    </message>
    <message>
        <source>开始会议</source>
        <translation>Start meeting</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>Join meeting</translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>结束会议</source>
        <translation>End meeting</translation>
    </message>
    <message>
        <source>入会静音</source>
        <translation>Join muted</translation>
    </message>
    <message>
        <source>入会关闭摄像头</source>
        <translation>Join with the camera off</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>经典</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>定制</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>需要重启</source>
        <translation>Restart needed</translation>
    </message>
    <message>
        <source>换肤</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>发送方</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>接收方</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>&lt;System Language&gt;</source>
        <translation>&lt;System Language&gt;</translation>
    </message>
</context>
<context>
    <name>DisplayMemberItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Share content</source>
        <translation>Share content</translation>
    </message>
    <message>
        <source>[online]</source>
        <translation>[online]</translation>
    </message>
    <message>
        <source>[PConline]</source>
        <translation>[PC online]</translation>
    </message>
    <message>
        <source>[Terminal online]</source>
        <translation>[Terminal online]</translation>
    </message>
    <message>
        <source>[Standard Terminal online]</source>
        <translation>[Standard terminal online]</translation>
    </message>
    <message>
        <source>[Monitor online]</source>
        <translation>[Monitor online]</translation>
    </message>
    <message>
        <source>[mobile online]</source>
        <translation>[Mobile online]</translation>
    </message>
    <message>
        <source>[MAC online]</source>
        <translation>[Mac online]</translation>
    </message>
    <message>
        <source>[Webside online]</source>
        <translation>[Web online]</translation>
    </message>
    <message>
        <source>[WeChat online]</source>
        <translation>[WeChat online]</translation>
    </message>
</context>
<context>
    <name>GIRChatMainWidget</name>
    <message>
        <source>Chats</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>All participants</source>
        <translation>All participants</translation>
    </message>
    <message>
        <source>Clear chats</source>
        <translation>Clear chat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Press Enter to send the message</source>
        <translation>Press Enter to send the message</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter to send the message</source>
        <translation>Press Ctrl+Enter to send the message</translation>
    </message>
    <message>
        <source>has left the meeting</source>
        <translation>has left the meeting</translation>
    </message>
    <message>
        <source>Blank messages cannot be send</source>
        <translation>Blank messages cannot be sent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Confirm clearance?</source>
        <translation>Clear the chat?</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>GIRChatTextEdit</name>
    <message>
        <source>the number of input words exceeds the limit</source>
        <translation>The text is longer than allowed</translation>
    </message>
    <message>
        <source>got it</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>LayoutDisplayMember</name>
    <message>
        <source>LayoutDisplayMember</source>
        <translation>Display members</translation>
    </message>
    <message>
        <source>Select display member</source>
        <translation>Select displayed member</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>shareContent</source>
        <translation>Shared content</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>polling</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>The Shared area</source>
        <translation>Shared area</translation>
    </message>
</context>
<context>
    <name>MeetLayoutWidget</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Chairman</source>
        <translation>Chair</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Filter no imagevideo</source>
        <translation>Hide participants without video</translation>
    </message>
    <message>
        <source>change Layout</source>
        <translation>Change layout</translation>
    </message>
</context>
<context>
    <name>PelmarkRemind</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Your meeting has started</source>
        <translation>Your meeting has started</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topic:</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Meeting ID:</translation>
    </message>
    <message>
        <source>Click to join the meeting&gt;</source>
        <translation>Click to join the meeting &gt;</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translatorcomment>same in Chinese</translatorcomment>
        <translation>Tolvane</translation>
    </message>
</context>
<context>
    <name>PelmarkShareMoreBarWidget</name>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Cloud Record</source>
        <translation>Cloud recording</translation>
    </message>
    <message>
        <source>Chairman mode</source>
        <translation>Chair mode</translation>
    </message>
    <message>
        <source>Free mode</source>
        <translation>Free mode</translation>
    </message>
    <message>
        <source>Set subtitles</source>
        <translation>Set subtitles</translation>
    </message>
    <message>
        <source>Enable Waiting Room</source>
        <translation>Enable waiting room</translation>
    </message>
    <message>
        <source>Lock Meeting</source>
        <translation>Lock meeting</translation>
    </message>
    <message>
        <source>Visitors are allowed to apply as guests</source>
        <translation>Audience may ask to become panelists</translation>
    </message>
    <message>
        <source>Visitors are prohibited from applying as guests</source>
        <translation>Audience may not ask to become panelists</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Allow participants to annotate</source>
        <translation>Allow participants to annotate</translation>
    </message>
    <message>
        <source>Forbid participants to annotate</source>
        <translation>Forbid participants to annotate</translation>
    </message>
    <message>
        <source>Copy the live stream link</source>
        <translation>Copy the live stream link</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Program startup failure</source>
        <translation>The program could not start</translation>
    </message>
    <message>
        <source>The current path is invalid!</source>
        <translation>The current path is not valid</translation>
    </message>
</context>
<context>
    <name>RAudienceItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>请出会议</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>升为嘉宾</source>
        <translation>Make panelist</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>Accept</translation>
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
    <name>RAudientWait</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>RContextMenu</name>
    <message>
        <source>mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>set focus</source>
        <translation>Set focus</translation>
    </message>
    <message>
        <source>cancel focus</source>
        <translation>Cancel focus</translation>
    </message>
    <message>
        <source>set local focus</source>
        <translation>Select video</translation>
    </message>
    <message>
        <source>cancel local selected</source>
        <translation>Cancel selection</translation>
    </message>
    <message>
        <source>set as master</source>
        <translation>Make host</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>control the camera</source>
        <translation>Control camera</translation>
    </message>
    <message>
        <source>stop controlling the camera</source>
        <translation>Stop controlling camera</translation>
    </message>
    <message>
        <source>cancel application</source>
        <translation>Cancel request</translation>
    </message>
    <message>
        <source>Make co-host</source>
        <translation>Make co-host</translation>
    </message>
    <message>
        <source>Withdraw co-host permission</source>
        <translation>Withdraw co-host permission</translation>
    </message>
</context>
<context>
    <name>RCreateVoteWidget</name>
    <message>
        <source>No voting</source>
        <translation>No polls</translation>
    </message>
    <message>
        <source>Create Vote</source>
        <translation>Create poll</translation>
    </message>
</context>
<context>
    <name>RItemLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>speaking</source>
        <translation>Speaking</translation>
    </message>
    <message>
        <source>polling1</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>(share rect)</source>
        <translation>(shared area)</translation>
    </message>
    <message>
        <source>polling</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>RLaunchSignWidget</name>
    <message>
        <source>Please select the sign-in duration</source>
        <translation>Please select the sign-in duration</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>The whole meeting</source>
        <translation>The whole meeting</translation>
    </message>
    <message>
        <source>Please enter the sign-in description</source>
        <translation>Please enter the sign-in description</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Start now</translation>
    </message>
    <message>
        <source>You can click on [Records] above to view the sign-in details</source>
        <translation>*Click [Records] above to see the sign-in details</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>The sign-in could not be started, please try again</source>
        <translation>The sign-in could not be started, please try again</translation>
    </message>
</context>
<context>
    <name>RMainWindow</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>RModeratorManageMoreMenu</name>
    <message>
        <source>Open call wait</source>
        <translation>Enable waiting room</translation>
    </message>
    <message>
        <source>Lock Meeting</source>
        <translation>Lock meeting</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Start live</source>
        <translation>Start live broadcast</translation>
    </message>
    <message>
        <source>Copy live Link </source>
        <translation>Copy live broadcast link</translation>
    </message>
    <message>
        <source>Chairman mode (current)</source>
        <translation>Chair mode (current)</translation>
    </message>
    <message>
        <source>Free mode (current)</source>
        <translation>Free mode (current)</translation>
    </message>
    <message>
        <source>Set subtitles</source>
        <translation>Set subtitles</translation>
    </message>
    <message>
        <source>Allow up to guest</source>
        <translation>Allow audience to ask to become panelists</translation>
    </message>
    <message>
        <source>Forbid  up to guest</source>
        <translation>Forbid audience to ask to become panelists</translation>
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
        <translation>Stop controlling camera</translation>
    </message>
    <message>
        <source>取消申请</source>
        <translation>Cancel request</translation>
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
        <translation>Invite by SMS</translation>
    </message>
    <message>
        <source>邮件邀请</source>
        <translation>Invite by email</translation>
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
        <translation>Move to waiting room</translation>
    </message>
    <message>
        <source>拒绝举手发言</source>
        <translation>Decline raised hand</translation>
    </message>
</context>
<context>
    <name>RPanelAttendeesManage</name>
    <message>
        <source>邀请</source>
        <translation>Invite</translation>
    </message>
</context>
<context>
    <name>RPanelGeneralSetting</name>
    <message>
        <source>个性装扮</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>会议皮肤</source>
        <translation>Meeting skin</translation>
    </message>
    <message>
        <source>幻影黑</source>
        <translation>Phantom black</translation>
    </message>
    <message>
        <source>珍珠白</source>
        <translation>Pearl white</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Auto answer</source>
        <translation>Auto answer</translation>
    </message>
    <message>
        <source>Coding ability</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Rotation Settings</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Nickname Settings</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Preview Area</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Ultra HD</source>
        <translation>Ultra HD</translation>
    </message>
    <message>
        <source>HighDefinition</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>High Definition</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>StandardDefinition</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Standard Definition</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Poor equipment performance,Not recommended HD</source>
        <translation>This computer is too slow for HD</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Still use</source>
        <translation>Use anyway</translation>
    </message>
    <message>
        <source>The setting could not be saved</source>
        <translation>The setting could not be saved</translation>
    </message>
    <message>
        <source>New meeting takes effect</source>
        <translation>Applies from the next meeting</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Font colour</translation>
    </message>
</context>
<context>
    <name>RPanelLeaveMeeting</name>
    <message>
        <source>如果您不想中断会议，请在离开前指定一个主持人</source>
        <translation>To keep the meeting going, make someone else host before you leave</translation>
    </message>
    <message>
        <source>结束会议</source>
        <translation>End meeting</translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>重新入会</source>
        <translation>Rejoin</translation>
    </message>
</context>
<context>
    <name>RPanelMultyCameraWgt</name>
    <message>
        <source>Camera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Select camera</source>
        <translation>Select camera</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 ncustom main camera</source>
        <translation>Kelmora...Meeting room
 Custom main camera</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 Custom auxiliary camera 1</source>
        <translation>Kelmora...Meeting room
 Custom auxiliary camera 1</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 Custom auxiliary camera 2</source>
        <translation>Kelmora...Meeting room
 Custom auxiliary camera 2</translation>
    </message>
</context>
<context>
    <name>RSignDetailsWidget</name>
    <message>
        <source>Return</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Sign-in details</source>
        <translation>Sign-in details</translation>
    </message>
    <message>
        <source>Member name</source>
        <translation>Member name</translation>
    </message>
    <message>
        <source>Sign-in time</source>
        <translation>Sign-in time</translation>
    </message>
    <message>
        <source>No sign-in details</source>
        <translation>No sign-in details yet</translation>
    </message>
</context>
<context>
    <name>RSignListItem</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Signing in</source>
        <translation>Running</translation>
    </message>
</context>
<context>
    <name>RSignMainWidget</name>
    <message>
        <source>No sign-ins currently</source>
        <translation>No sign-ins yet</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>RSignProcessWidget</name>
    <message>
        <source>Start sign-in</source>
        <translation>Start sign-in</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>No sign-ins currently</source>
        <translation>No sign-in records yet</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>RSignRecordWidget</name>
    <message>
        <source>-Records</source>
        <translation> - records</translation>
    </message>
    <message>
        <source>Sign-in start time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Total number</source>
        <translation>Total signed in</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Export all sign-in records</source>
        <translation>Export all records</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Save records</translation>
    </message>
    <message>
        <source>The sign-in records could not be saved</source>
        <translation>The sign-in records could not be saved</translation>
    </message>
</context>
<context>
    <name>RStartSignWidget</name>
    <message>
        <source>Terminate sign</source>
        <translation>End sign-in</translation>
    </message>
    <message>
        <source>You can click on [Records] above to view the sign-in details</source>
        <translation>*Click [Records] above to see the sign-in details</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Click to sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>start sign-in</source>
        <translation> started the sign-in</translation>
    </message>
    <message>
        <source>Start sign-in</source>
        <translation> started the sign-in</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Signed in</translation>
    </message>
    <message>
        <source>Signed in success</source>
        <translation>Signed in</translation>
    </message>
    <message>
        <source>The whole meeting</source>
        <translation>The whole meeting</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Signed in end</source>
        <translation>Sign-in ended</translation>
    </message>
    <message>
        <source>After stopping sign-in, members will not be able to sign in, and the number of sign-ins will stop counting. Do you want to terminate sign-in?</source>
        <translation>Once the sign-in ends, nobody can sign in and the count stops. End the sign-in?</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RSubTitleLabel</name>
    <message>
        <source>No subtitles.</source>
        <translation>No subtitles</translation>
    </message>
</context>
<context>
    <name>RTipWidget</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RTriangleTipWidget</name>
    <message>
        <source>点击此处连接音频</source>
        <translation>Click here to connect audio</translation>
    </message>
</context>
<context>
    <name>RVideoWaterMark</name>
    <message>
        <source>PelmarkShareWaterMark</source>
        <translation>Watermark</translation>
    </message>
</context>
<context>
    <name>RVoicingWidget</name>
    <message>
        <source>RVoicingWidget</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Statement:</source>
        <translation>Speaking:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>RVoteListItem</name>
    <message>
        <source>manage</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>vote</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>not involved</source>
        <translation>Not voted</translation>
    </message>
    <message>
        <source>involved</source>
        <translation>Voted</translation>
    </message>
    <message>
        <source>not start</source>
        <translation>Not started</translation>
    </message>
    <message>
        <source>ongoing</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ended</translation>
    </message>
</context>
<context>
    <name>RVoteListWidget</name>
    <message>
        <source>new build</source>
        <translation>New</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>RVoteMainWidget</name>
    <message>
        <source>vote</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>You have already participated in this poll</source>
        <translation>You have already voted in this poll</translation>
    </message>
    <message>
        <source>The poll page could not be opened</source>
        <translation>The poll page could not be opened</translation>
    </message>
    <message>
        <source>The poll page could not be loaded</source>
        <translation>The poll page could not be loaded</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>RealTimeSubTitleWgt</name>
    <message>
        <source>CloseRealTimeSubTitle</source>
        <translation>Stop captions</translation>
    </message>
</context>
<context>
    <name>RealTimeSubtitleLimitWgt</name>
    <message>
        <source>subtitle limit</source>
        <translation>Caption permission</translation>
    </message>
    <message>
        <source>only host can use subtitle</source>
        <translation>Only the host can use captions</translation>
    </message>
    <message>
        <source>everyone can use subtitle</source>
        <translation>Everyone can use captions</translation>
    </message>
</context>
<context>
    <name>SubTitleSetting</name>
    <message>
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Subtitle position</source>
        <translation>Subtitle position</translation>
    </message>
    <message>
        <source>Subtitle style</source>
        <translation>Subtitle style</translation>
    </message>
    <message>
        <source>Scroll mode</source>
        <translation>Scrolling</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Subtitle content</source>
        <translation>Subtitle content</translation>
    </message>
    <message>
        <source>Close subtitle</source>
        <translation>Subtitles off</translation>
    </message>
    <message>
        <source>Use subtitle</source>
        <translation>Subtitles on</translation>
    </message>
    <message>
        <source>Please enter subtitle content</source>
        <translation>Enter the subtitle text</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>white</source>
        <translation>White</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Set subtitles</source>
        <translation>Set subtitles</translation>
    </message>
    <message>
        <source>Only the host can set subtitles</source>
        <translation>Only the host can set subtitles</translation>
    </message>
    <message>
        <source>The subtitle cannot be empty</source>
        <translation>The subtitle text cannot be empty</translation>
    </message>
</context>
<context>
    <name>SystemSettingAudioSetting</name>
    <message>
        <source>扬声器</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>音频降噪</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Closure</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Intelligent Mode</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>SystemSettingVideoSetting</name>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>镜像模式(左右翻转)</source>
        <translation>Mirror (flip left and right)</translation>
    </message>
    <message>
        <source>发送视频镜像至远端</source>
        <translation>Send the mirrored video to others</translation>
    </message>
    <message>
        <source>摄像头云台权限</source>
        <translation>Camera pan-tilt permission</translation>
    </message>
    <message>
        <source>不允许主持人控制</source>
        <translation>Don&apos;t let the host control it</translation>
    </message>
    <message>
        <source>允许主持人在控制前询问我</source>
        <translation>Let the host ask me before controlling it</translation>
    </message>
    <message>
        <source>允许主持人无需询问即可控制</source>
        <translation>Let the host control it without asking</translation>
    </message>
    <message>
        <source>看不到视频画面?</source>
        <translation>Can&apos;t see your video?</translation>
    </message>
    <message>
        <source>点击这里</source>
        <translation>Click here</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>No camera detected</translation>
    </message>
    <message>
        <source>Camera pan-tilt control</source>
        <translation>Camera pan-tilt control</translation>
    </message>
    <message>
        <source>Deny the host&apos;s control</source>
        <translation>Deny the host&apos;s control</translation>
    </message>
    <message>
        <source>Allow the host to request control</source>
        <translation>Allow the host to request control</translation>
    </message>
    <message>
        <source>Allow the host to control without asking</source>
        <translation>Allow the host to control without asking</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::PelmarkShareBusiness</name>
    <message>
        <source>The screen to share is not available</source>
        <translation>The screen to share is not available</translation>
    </message>
    <message>
        <source>Sharing failed, please try again</source>
        <translation>Sharing failed, please try again</translation>
    </message>
    <message>
        <source>Reject Share</source>
        <translation>Sharing declined</translation>
    </message>
    <message>
        <source>The moderator ends the sharing</source>
        <translation>The host ended the sharing</translation>
    </message>
    <message>
        <source>share refused</source>
        <translation>The share was refused</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::RAudientBusiness</name>
    <message>
        <source>The privilege to promote to panelist has been canceled</source>
        <translation>You can no longer ask to become a panelist</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::RAudioBusiness</name>
    <message>
        <source>The host has turned on your microphone</source>
        <translation>The host has turned on your microphone</translation>
    </message>
    <message>
        <source>The host has shut up your microphone</source>
        <translation>The host has muted your microphone</translation>
    </message>
    <message>
        <source>The moderator has been forced to mute. Please raise your hand to speak</source>
        <translation>The host has muted everyone. Please raise your hand to speak</translation>
    </message>
    <message>
        <source>The moderator has been unmuted</source>
        <translation>The host has lifted the forced mute</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::RMainScreenBusiness</name>
    <message>
        <source>Token Null</source>
        <translation>You are not signed in</translation>
    </message>
    <message>
        <source>meeting ID Null</source>
        <translation>No meeting number</translation>
    </message>
    <message>
        <source>In the meeting</source>
        <translation>In the meeting</translation>
    </message>
    <message>
        <source>The host has prevented participants from initiating desktop sharing</source>
        <translation>The host has prevented participants from initiating desktop sharing</translation>
    </message>
    <message>
        <source>Starting a meeting Fails</source>
        <translation>The meeting could not be started</translation>
    </message>
    <message>
        <source>Joining a Conference Fails</source>
        <translation>The meeting could not be joined</translation>
    </message>
    <message>
        <source>network anomaly</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>Failed to leave the meeting</source>
        <translation>Failed to leave the meeting</translation>
    </message>
    <message>
        <source>Failed to End a Meeting</source>
        <translation>The meeting could not be ended</translation>
    </message>
    <message>
        <source>You are queuing up to enter the meeting room, please wait a minute</source>
        <translation>You are in the queue to enter the meeting, please wait</translation>
    </message>
    <message>
        <source>云会议平台繁忙，请稍后再入会</source>
        <translation>The meeting service is busy; please join again later</translation>
    </message>
    <message>
        <source>Roll call, please hold on</source>
        <translation>Roll call in progress, please wait</translation>
    </message>
    <message>
        <source>Failed to set the caption</source>
        <translation>The subtitles could not be set</translation>
    </message>
    <message>
        <source>Failed to stop the caption</source>
        <translation>The subtitles could not be stopped</translation>
    </message>
    <message>
        <source>Roll call has begun.Please get ready</source>
        <translation>Roll call has begun. Please get ready</translation>
    </message>
    <message>
        <source>Roll call is over</source>
        <translation>Roll call is over</translation>
    </message>
    <message>
        <source>The join was replaced by a later request</source>
        <translation>The join was replaced by a later request</translation>
    </message>
    <message>
        <source>No meeting password was entered</source>
        <translation>No meeting password was entered</translation>
    </message>
    <message>
        <source>The join was cancelled</source>
        <translation>The join was cancelled</translation>
    </message>
    <message>
        <source> (main screen)</source>
        <translation> (main screen)</translation>
    </message>
    <message>
        <source>The moderator has agreed to raise his hand</source>
        <translation>The host has agreed to your raised hand</translation>
    </message>
    <message>
        <source>The moderator has refused to raise his hand</source>
        <translation>The host has refused your raised hand</translation>
    </message>
    <message>
        <source>You have been made a co-host</source>
        <translation>You have been made a co-host</translation>
    </message>
    <message>
        <source>The host has withdrawn your co-host permission</source>
        <translation>The host has withdrawn your co-host permission</translation>
    </message>
    <message>
        <source>屏幕共享中......</source>
        <translation>Screen sharing in progress......</translation>
    </message>
    <message>
        <source>The host has turned on your video</source>
        <translation>The host has turned on your video</translation>
    </message>
    <message>
        <source>The host has turned off your video</source>
        <translation>The host has turned off your video</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::RParticipantBusiness</name>
    <message>
        <source>meeting info</source>
        <translation>Meeting information</translation>
    </message>
    <message>
        <source>Click the link to join the meeting</source>
        <translation>Click the link to join the meeting</translation>
    </message>
    <message>
        <source>Main link</source>
        <translation>Main link</translation>
    </message>
    <message>
        <source>Backup link</source>
        <translation>Backup link</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::RRenderBusiness</name>
    <message>
        <source>speaking</source>
        <translation>Speaking</translation>
    </message>
    <message>
        <source>Share content</source>
        <translation>Share content</translation>
    </message>
    <message>
        <source>The camera is abnormal. Please try again</source>
        <translation>The camera is abnormal. Please try again</translation>
    </message>
    <message>
        <source>The camera is occupied. Please check and try again</source>
        <translation>The camera is occupied. Please check and try again</translation>
    </message>
    <message>
        <source>Camera opening failure</source>
        <translation>Camera opening failure</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::DialUpInvited</name>
    <message>
        <source>DialUp Invite</source>
        <translation>Dial-up invitation</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>IP or number</source>
        <translation>IP or number</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>MeetingID</source>
        <translation>Meeting ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Call succeeded</source>
        <translation>Call succeeded</translation>
    </message>
    <message>
        <source>Call failed (%1)</source>
        <translation>Call failed (%1)</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::LurmontComponent</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Roll call,please wait</source>
        <translation>Roll call in progress, please wait</translation>
    </message>
    <message>
        <source>host enabled chairman mode,cannot be modified!</source>
        <translation>The host has turned on chair mode; the layout cannot be changed</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::MeetingCallInWindow</name>
    <message>
        <source>Incoming call</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>Is inviting you to attend the meeting ...</source>
        <translation>Is inviting you to attend the meeting ...</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkInfoDisplay</name>
    <message>
        <source>Meeting number:</source>
        <translation>Meeting number:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Invitation code:</source>
        <translation>Invitation code:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Client link:</source>
        <translation>Client link:</translation>
    </message>
    <message>
        <source>Web link:</source>
        <translation>Web link:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy invitation</source>
        <translation>Copy invitation</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareControlBar</name>
    <message>
        <source>Sign-in</source>
        <translation>Sign-in</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>PauseShare</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Annotate</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Cloud Record</source>
        <translation>Cloud recording</translation>
    </message>
    <message>
        <source>invite</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>more</source>
        <translation>More</translation>
    </message>
    <message>
        <source>turnOff</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>becomePartient</source>
        <translation>Become panelist</translation>
    </message>
    <message>
        <source>connect audio</source>
        <translation>Connect audio</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>put down</source>
        <translation>Lower hand</translation>
    </message>
    <message>
        <source>raise hands</source>
        <translation>Raise hand</translation>
    </message>
    <message>
        <source>recoverShare</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Stop recording</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareInviteBarWidget</name>
    <message>
        <source>AddressBook Invite</source>
        <translation>From the address book</translation>
    </message>
    <message>
        <source>ConferenceRoom System</source>
        <translation>Meeting room system</translation>
    </message>
    <message>
        <source>DialUp Invite</source>
        <translation>Dial-up invitation</translation>
    </message>
    <message>
        <source>Copy invitation link</source>
        <translation>Copy invitation link</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareLimitComboBox</name>
    <message>
        <source>Minutes</source>
        <translation>minutes</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareLimitCountDownwgt</name>
    <message>
        <source>count down</source>
        <translation>Countdown</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareLimitTimeSelectWgt</name>
    <message>
        <source>Not limit</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareLimitWgt</name>
    <message>
        <source>Share permissions</source>
        <translation>Share permissions</translation>
    </message>
    <message>
        <source>Shared attributes</source>
        <translation>Sharing options</translation>
    </message>
    <message>
        <source>Sharing duration</source>
        <translation>Sharing duration</translation>
    </message>
    <message>
        <source>Display shared Watermark</source>
        <translation>Show watermark on shared content</translation>
    </message>
    <message>
        <source>Stopping the current share</source>
        <translation>Stop the current sharing</translation>
    </message>
    <message>
        <source>All members can share</source>
        <translation>All participants can share</translation>
    </message>
    <message>
        <source>Only the host can share</source>
        <translation>Only the host can share</translation>
    </message>
    <message>
        <source>Not limit</source>
        <translation>No limit</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareMarkControlBar</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Color plate</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>revoke</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>CleanUp</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Stow</source>
        <translation>Collapse</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareMoreBarWidget</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareTopBarWidget</name>
    <message>
        <source>StopShare</source>
        <translation>Stop sharing</translation>
    </message>
    <message>
        <source>neterror</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>Conference number:</source>
        <translation>Meeting number:</translation>
    </message>
    <message>
        <source>Connecting to service</source>
        <translation>Connecting to the service</translation>
    </message>
    <message>
        <source>your desktop is paused</source>
        <translation>Your desktop sharing is paused</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareWaterMark</name>
    <message>
        <source>PelmarkShareWaterMark</source>
        <translation>Watermark</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareWindow</name>
    <message>
        <source>Shared app has exited, sharing is over</source>
        <translation>The shared application has closed; sharing has ended</translation>
    </message>
    <message>
        <source>Sharing failed, please try again</source>
        <translation>Sharing failed, please try again</translation>
    </message>
    <message>
        <source>Reject Share</source>
        <translation>Sharing declined</translation>
    </message>
    <message>
        <source>ApplyShare</source>
        <translation>Sharing request</translation>
    </message>
    <message>
        <source>Accept Share</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>request meeting</source>
        <translation> asks to share</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>rejest</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>has not respond for long time</source>
        <translation>has not answered for a long time</translation>
    </message>
    <message>
        <source>Unenable Waiting Room</source>
        <translation>Disable waiting room</translation>
    </message>
    <message>
        <source>Enable Waiting Room</source>
        <translation>Enable waiting room</translation>
    </message>
    <message>
        <source>Unlock Meeting</source>
        <translation>Unlock meeting</translation>
    </message>
    <message>
        <source>Lock Meeting</source>
        <translation>Lock meeting</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Cloud Record</source>
        <translation>Cloud recording</translation>
    </message>
    <message>
        <source>Stop Live</source>
        <translation>Stop live broadcast</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Copy the live stream link</source>
        <translation>Copy the live stream link</translation>
    </message>
    <message>
        <source>The current screen changes, and the screen projection ends</source>
        <translation>The screen changed; the sharing has ended</translation>
    </message>
    <message>
        <source>The current screen has changed and your sharing has stopped</source>
        <translation>The current screen has changed and your sharing has stopped</translation>
    </message>
    <message>
        <source>I got it</source>
        <translation>I got it</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RApplyShareWidget</name>
    <message>
        <source>共享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Share fluency preferred</source>
        <translation>Prefer smooth sharing</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Share computer sound</translation>
    </message>
    <message>
        <source>The current screen resolution is too high, please reduce the resolution, it is recommended to use 1920*1080</source>
        <translation>The current screen resolution is too high, please reduce the resolution, it is recommended to use 1920*1080</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Please select the content to share</source>
        <translation>Please select the content to share</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a file to play</source>
        <translation>Select a file to play</translation>
    </message>
    <message>
        <source>Video files ( *.mp4 *.MP4); </source>
        <translation>Video files ( *.mp4 *.MP4); </translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudienceRenderWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudientComponent</name>
    <message>
        <source>UPGuest</source>
        <translation>Become panelist</translation>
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
        <translation>Ask to become a panelist</translation>
    </message>
    <message>
        <source>cancle request</source>
        <translation>Cancel request</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioComponent</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>current no audioInput device</source>
        <translation>No microphone is available</translation>
    </message>
    <message>
        <source>audio inputDevice change to mic (</source>
        <translation>Microphone changed to (</translation>
    </message>
    <message>
        <source>current no audioOutput device</source>
        <translation>No speaker is available</translation>
    </message>
    <message>
        <source>audio outPutdevice change to spaker (</source>
        <translation>Speaker changed to (</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioDeviceMenu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>MicList</source>
        <translation>Microphones</translation>
    </message>
    <message>
        <source>SpeakerList</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>AudioSet</source>
        <translation>Audio settings</translation>
    </message>
    <message>
        <source>Disconnect Audio</source>
        <translation>Disconnect audio</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioSwitchComponent</name>
    <message>
        <source>Connect Audio</source>
        <translation>Connect audio</translation>
    </message>
    <message>
        <source>Click here to connect audio</source>
        <translation>Click here to connect audio</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>连接音频</source>
        <translation>Connect audio</translation>
    </message>
    <message>
        <source>开启麦克风</source>
        <translation>Turn on microphone</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PC audio will connect for you, and once     connect, you can hear the sound in the meeting normally.</source>
        <translation>Computer audio will be connected for you; once connected, you can hear the meeting.</translation>
    </message>
    <message>
        <source>If you want to speak, please turn on the microphone</source>
        <translation>To speak, turn on your microphone</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RChatComponent</name>
    <message>
        <source>Chats</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RDeviceSelectItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RDeviceSettingComponent</name>
    <message>
        <source>Tipst</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>1.When there is a background audio playback,</source>
        <translation>1. When audio plays in the background,</translation>
    </message>
    <message>
        <source>turn off the audio noise cancellation</source>
        <translation>turn off noise reduction</translation>
    </message>
    <message>
        <source>2.If the environment is noisy, use intelligent mode</source>
        <translation>2. In a noisy place, use intelligent mode</translation>
    </message>
    <message>
        <source>Follow the steps below to detect</source>
        <translation>Check the following</translation>
    </message>
    <message>
        <source>1.Make sure your camera is plugged in and turned on</source>
        <translation>1. Make sure your camera is plugged in and turned on</translation>
    </message>
    <message>
        <source>2.Please change a USB port to connect your camera</source>
        <translation>2. Connect your camera to another USB port</translation>
    </message>
    <message>
        <source>3.Detect video options to use your camera correctly</source>
        <translation>3. Check the video settings so that your camera is used</translation>
    </message>
    <message>
        <source>4.Make sure no other program is using your camera</source>
        <translation>4. Make sure no other program is using your camera</translation>
    </message>
    <message>
        <source>5.Restart your computer</source>
        <translation>5. Restart your computer</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RFullScreenTopWidget</name>
    <message>
        <source>GreenModel</source>
        <translation>Exit lecture mode</translation>
    </message>
    <message>
        <source>LectureModel</source>
        <translation>Lecture mode</translation>
    </message>
    <message>
        <source>hide Thumbnail</source>
        <translation>Hide thumbnails</translation>
    </message>
    <message>
        <source>show Thumbnail</source>
        <translation>Show thumbnails</translation>
    </message>
    <message>
        <source>ExitFullScreen</source>
        <translation>Exit full screen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RFullTitleBarWidget</name>
    <message>
        <source>neterror</source>
        <translation>Network error</translation>
    </message>
    <message>
        <source>Live broadcast in progress</source>
        <translation>Live broadcast in progress</translation>
    </message>
    <message>
        <source>Meeting locked</source>
        <translation>Meeting locked</translation>
    </message>
    <message>
        <source>Recording and broadcasting in progress</source>
        <translation>Recording in progress</translation>
    </message>
    <message>
        <source>Meeting encrypted</source>
        <translation>Meeting encrypted</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RHandupComponent</name>
    <message>
        <source>Raise Hand</source>
        <translation>Raise hand</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>Lower hand</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RInviteComponent</name>
    <message>
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>AddressBook Invite</source>
        <translation>From the address book</translation>
    </message>
    <message>
        <source>ConferenceRoom System</source>
        <translation>Meeting room system</translation>
    </message>
    <message>
        <source>DialUp Invite</source>
        <translation>Dial-up invitation</translation>
    </message>
    <message>
        <source>Copy invitation link</source>
        <translation>Copy invitation link</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RLiveWidget</name>
    <message>
        <source>Enter live password</source>
        <translation>Enter the live broadcast password</translation>
    </message>
    <message>
        <source>Enter the meeting introduction(Less than 80 words)</source>
        <translation>Enter an introduction (at most 80 characters)</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>Live broadcast</translation>
    </message>
    <message>
        <source>Start a Live</source>
        <translation>Start a live broadcast</translation>
    </message>
    <message>
        <source>Live theme</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Permission settings</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Live introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RMainTopBarWidget</name>
    <message>
        <source>GreenModel</source>
        <translation>Exit lecture mode</translation>
    </message>
    <message>
        <source>LectureModel</source>
        <translation>Lecture mode</translation>
    </message>
    <message>
        <source>hide Thumbnail</source>
        <translation>Hide thumbnails</translation>
    </message>
    <message>
        <source>show Thumbnail</source>
        <translation>Show thumbnails</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RMainWindow</name>
    <message>
        <source>meeting password</source>
        <translation>Meeting password</translation>
    </message>
    <message>
        <source>Please input meeting password</source>
        <translation>Enter the meeting password</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>TolVane</source>
        <translation>TolVane</translation>
    </message>
    <message>
        <source>Cancel Waiting</source>
        <translation>Stop waiting</translation>
    </message>
    <message>
        <source>try to recvoer entering meeting...</source>
        <translation>Trying to rejoin the meeting...</translation>
    </message>
    <message>
        <source>recvoer entering meeting</source>
        <translation>Rejoin the meeting</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>After the host leaves the meeting, the call waiting function will be turned off, the participants in the waiting area will.</source>
        <translation>When the host leaves, the waiting room closes; the participants waiting there will:</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Allow access</source>
        <translation>Admit</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>The call waiting could not be closed</source>
        <translation>The waiting room could not be closed</translation>
    </message>
    <message>
        <source>您已经进入等候区</source>
        <translation>You are in the waiting room</translation>
    </message>
    <message>
        <source>您已经进入“</source>
        <translation>You are in the waiting room “</translation>
    </message>
    <message>
        <source>”等候区...</source>
        <translation>”...</translation>
    </message>
    <message>
        <source>The moderator has enabled the chairman mode</source>
        <translation>The host has turned on chair mode</translation>
    </message>
    <message>
        <source>The moderator has enabled the free mode</source>
        <translation>The host has turned on free mode</translation>
    </message>
    <message>
        <source>The moderator has opened the waiting area</source>
        <translation>The host has opened the waiting room</translation>
    </message>
    <message>
        <source>The moderator has closed the waiting area</source>
        <translation>The host has closed the waiting room</translation>
    </message>
    <message>
        <source>Get host permission</source>
        <translation>You are now the host</translation>
    </message>
    <message>
        <source>Host permission has been transferred!</source>
        <translation>The host role has been handed over</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Admit/Refuse attendees in the waiting room to join the meeting when host privileges are transferred</source>
        <translation>When the host role is handed over, admit or refuse the participants in the waiting room</translation>
    </message>
    <message>
        <source>Chairman mode</source>
        <translation>Chair mode</translation>
    </message>
    <message>
        <source>This member is using the mobile client. After being set as the host, the chairman mode will be closed. Do you want to transfer</source>
        <translation>This participant uses the mobile client; making them host turns chair mode off. Hand over the host role?</translation>
    </message>
    <message>
        <source>cancle</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>Raise your hand to up guest</source>
        <translation>asks to become a panelist</translation>
    </message>
    <message>
        <source>Successful application, entering the guest seat</source>
        <translation>Request accepted; you are joining as a panelist</translation>
    </message>
    <message>
        <source>You are rejected</source>
        <translation>Your request was declined</translation>
    </message>
    <message>
        <source>You have been promoted as a guest, switching</source>
        <translation>You are now a panelist, switching</translation>
    </message>
    <message>
        <source>You have been moved to audience, switching</source>
        <translation>You have been moved to the audience, switching</translation>
    </message>
    <message>
        <source>The attendee</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>You are controlling</source>
        <translation>You are controlling</translation>
    </message>
    <message>
        <source>s camera pan-tilt, if you want to switch, please close the current control permission and try again</source>
        <translation>&apos;s camera; to switch, release the current control and try again</translation>
    </message>
    <message>
        <source>Applying to control </source>
        <translation>Asking to control </translation>
    </message>
    <message>
        <source>&apos;s camera, please wait</source>
        <translation>&apos;s camera, please wait</translation>
    </message>
    <message>
        <source>Request approved, you can control </source>
        <translation>Request accepted; you can control </translation>
    </message>
    <message>
        <source>&apos;s camera pan-tilt</source>
        <translation>&apos;s camera</translation>
    </message>
    <message>
        <source>The attendee rejected your request to control the camera</source>
        <translation>The participant declined your request to control the camera</translation>
    </message>
    <message>
        <source>&apos;s camera is closed, you cannot continue to control his camera</source>
        <translation>&apos;s camera is off; you can no longer control it</translation>
    </message>
    <message>
        <source> switched cameras, you need to reapply for control to operate her camera</source>
        <translation> switched cameras; ask again to control the camera</translation>
    </message>
    <message>
        <source>RollCall mode is on, camera control function is off</source>
        <translation>Roll call is on; camera control is off</translation>
    </message>
    <message>
        <source>Host mode is on, camera control function is off</source>
        <translation>Chair mode is on; camera control is off</translation>
    </message>
    <message>
        <source>Changes in view content, camera control function is of</source>
        <translation>The view changed; camera control is off</translation>
    </message>
    <message>
        <source> retrieved camera control permission, you cannot continue to control his camera</source>
        <translation> took back camera control; you can no longer control the camera</translation>
    </message>
    <message>
        <source>The host</source>
        <translation>The host</translation>
    </message>
    <message>
        <source>wants to control your camera</source>
        <translation> wants to control your camera</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Reject(30s)</source>
        <translation>Decline (30 s)</translation>
    </message>
    <message>
        <source>Reject(</source>
        <translation>Decline (</translation>
    </message>
    <message>
        <source>s)</source>
        <translation> s)</translation>
    </message>
    <message>
        <source>the host forced to mute,please raising your hand to speak</source>
        <translation>The host has muted everyone; raise your hand to speak</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copied to the clipboard</translation>
    </message>
    <message>
        <source>meeting info</source>
        <translation>Meeting information</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Please enter a new display name here:</source>
        <translation>Enter a new display name:</translation>
    </message>
    <message>
        <source>Please enter a nickname</source>
        <translation>Enter a name</translation>
    </message>
    <message>
        <source>none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Roll call</source>
        <translation>Roll call</translation>
    </message>
    <message>
        <source>roll call, if you leave the meeting, the roll call will end automatically</source>
        <translation>A roll call is running: if you leave the meeting, the roll call will end automatically</translation>
    </message>
    <message>
        <source>Ending the meeting will end the roll call at the same time. Are you sure you want to end it?</source>
        <translation>Ending the meeting will end the roll call at the same time. Are you sure you want to end it?</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RMcuInviteWidget</name>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>MeetingID</source>
        <translation>Meeting ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RMessageTip</name>
    <message>
        <source>正在连接服务，请稍后尝试</source>
        <translation>Connecting to the service, please try again later</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RModeratorManageComponent</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>A conference cannot be locked in seminar mode</source>
        <translation>A webinar cannot be locked</translation>
    </message>
    <message>
        <source>Roll call, please hold on</source>
        <translation>Roll call in progress, please wait</translation>
    </message>
    <message>
        <source>Live link copied to clipboard</source>
        <translation>Live broadcast link copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RModeratorManageMoreMenu</name>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Close call wait</source>
        <translation>Disable waiting room</translation>
    </message>
    <message>
        <source>Open call wait</source>
        <translation>Enable waiting room</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>Stop live broadcast</translation>
    </message>
    <message>
        <source>Start live</source>
        <translation>Start live broadcast</translation>
    </message>
    <message>
        <source>Live has stopped.</source>
        <translation>The live broadcast has stopped.</translation>
    </message>
    <message>
        <source>Unlock Meeting</source>
        <translation>Unlock meeting</translation>
    </message>
    <message>
        <source>Lock Meeting</source>
        <translation>Lock meeting</translation>
    </message>
    <message>
        <source>The meeting has been unlocked</source>
        <translation>The meeting has been unlocked</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Recording is finished, please go to the background to view the meeting video</source>
        <translation>Recording finished; the recording is in the management console</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Allowed to enter</source>
        <translation>Be admitted</translation>
    </message>
    <message>
        <source>Refused to enter</source>
        <translation>Be refused</translation>
    </message>
    <message>
        <source>After call waiting is turned off, all participants in the waiting area will:</source>
        <translation>When the waiting room closes, all participants waiting there will:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>After call waiting is enabled, new participants will enter the waiting area</source>
        <translation>With the waiting room on, new participants wait there first</translation>
    </message>
    <message>
        <source>Conference recording is coming to an end, please click to confirm</source>
        <translation>Stop recording the meeting?</translation>
    </message>
    <message>
        <source>Conference recording is about to begin, please click to confirm</source>
        <translation>Start recording the meeting?</translation>
    </message>
    <message>
        <source>After the conference opens Free Mode, all participants can adjust the video layout according to their own needs!</source>
        <translation>In free mode, every participant can arrange the video layout as they like.</translation>
    </message>
    <message>
        <source>After Chairman mode is enabled, all participants&apos; video layout mode is the same as that of the moderator, and participants cannot change it! </source>
        <translation>In chair mode, every participant sees the host&apos;s video layout and cannot change it.</translation>
    </message>
    <message>
        <source>Please close the layout window before operating</source>
        <translation>Close the layout window first</translation>
    </message>
    <message>
        <source>The host has started recording the meeting. If you remain in the meeting, you agree to the recording</source>
        <translation>The host has started recording the meeting. If you remain in the meeting, you agree to the recording</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>( %1s)</source>
        <translation>(%1 s)</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelAttendeeItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>解除静音</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>选中视频</source>
        <translation>Select video</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>接入</source>
        <translation>Admit</translation>
    </message>
    <message>
        <source>(Me, presenter)</source>
        <translation>(me, host)</translation>
    </message>
    <message>
        <source>(Me, cohost)</source>
        <translation>(me, co-host)</translation>
    </message>
    <message>
        <source>(Me, the participant)</source>
        <translation>(me, participant)</translation>
    </message>
    <message>
        <source>(presenter)</source>
        <translation>(host)</translation>
    </message>
    <message>
        <source>(cohost)</source>
        <translation>(co-host)</translation>
    </message>
    <message>
        <source>[offline]</source>
        <translation>[Offline]</translation>
    </message>
    <message>
        <source>[online]</source>
        <translation>[online]</translation>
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
        <translation>[Standard terminal online]</translation>
    </message>
    <message>
        <source>[Monitor online]</source>
        <translation>[Monitor online]</translation>
    </message>
    <message>
        <source>[Mobile Online]</source>
        <translation>[Mobile online]</translation>
    </message>
    <message>
        <source>[MAC online]</source>
        <translation>[Mac online]</translation>
    </message>
    <message>
        <source>[Webside online]</source>
        <translation>[Web online]</translation>
    </message>
    <message>
        <source>[WeChat online]</source>
        <translation>[WeChat online]</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelAttendeesManage</name>
    <message>
        <source>On Line</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Forced silence</source>
        <translation>Force mute</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Raised hands</translation>
    </message>
    <message>
        <source>Batch operation</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Select Online</source>
        <translation>Select online</translation>
    </message>
    <message>
        <source>Select HandUp</source>
        <translation>Select raised hands</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Waiting area(%1)</source>
        <translation>Waiting room (%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Raise your hand to speak</source>
        <translation>raised a hand to speak</translation>
    </message>
    <message>
        <source>Remove forced silence</source>
        <translation>Release force mute</translation>
    </message>
    <message>
        <source>Cancel a show of hands</source>
        <translation>Lower all hands</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>standard terminal can not move to audience</source>
        <translation>A standard terminal cannot be moved to the audience</translation>
    </message>
    <message>
        <source>has</source>
        <translation>Moved </translation>
    </message>
    <message>
        <source>move to audience</source>
        <translation> to the audience</translation>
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
        <translation>Roll call in progress, please wait</translation>
    </message>
    <message>
        <source>Cancel forced silence</source>
        <translation>Release force mute</translation>
    </message>
    <message>
        <source>After the cancellation of mandatory mute, participants can remove the mute by themselves</source>
        <translation>Without force mute, participants can unmute themselves</translation>
    </message>
    <message>
        <source>After the mandatory mute, participants can not remove the mute, to the host Request permission to raise your hand</source>
        <translation>With force mute, participants cannot unmute themselves and must raise a hand to ask the host</translation>
    </message>
    <message>
        <source>Please select participants in the waiting area</source>
        <translation>Select participants in the waiting room</translation>
    </message>
    <message>
        <source>All participants will be silenced when access is allowed</source>
        <translation>Admitted participants join muted</translation>
    </message>
    <message>
        <source>After denial of access, all participants will be removed from the waiting area</source>
        <translation>Refused participants are removed from the waiting room</translation>
    </message>
    <message>
        <source>has become a Guest</source>
        <translation> has become a panelist</translation>
    </message>
    <message>
        <source>You are controlling</source>
        <translation>You are controlling</translation>
    </message>
    <message>
        <source>s camera pan-tilt, if you want to switch, please close the current control permission and try again</source>
        <translation>&apos;s camera; to switch, release the current control and try again</translation>
    </message>
    <message>
        <source>rPanelAttendmanageInviteMenu</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>AddressBook Invite</source>
        <translation>From the address book</translation>
    </message>
    <message>
        <source>ConferenceRoom System</source>
        <translation>Meeting room system</translation>
    </message>
    <message>
        <source>DialUp Invite</source>
        <translation>Dial-up invitation</translation>
    </message>
    <message>
        <source>Copy invitation link</source>
        <translation>Copy invitation link</translation>
    </message>
    <message>
        <source>has been added to the waiting area</source>
        <translation>has been added to the waiting area</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Please enter a new display name here:</source>
        <translation>Please enter a new display name here:</translation>
    </message>
    <message>
        <source>please enter a nickname</source>
        <translation>Please enter a nickname</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>Audience</translation>
    </message>
    <message>
        <source>guest</source>
        <translation>Guests</translation>
    </message>
    <message>
        <source>attendee</source>
        <translation>Attendees</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>All mute</source>
        <translation>Mute all</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Refused to access</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>To allow access</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Complete an operation</source>
        <translation>Complete</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelLeaveMeeting</name>
    <message>
        <source>Please feedback information here:</source>
        <translation>Your feedback:</translation>
    </message>
    <message>
        <source>Maybe we can not respond to your feedback immediately ,but the information provided by you will be very helpful to improve our service</source>
        <translation>We may not answer at once, but your feedback helps us improve the service</translation>
    </message>
    <message>
        <source>I want to give feedback</source>
        <translation>I want to give feedback</translation>
    </message>
    <message>
        <source>Leave the meeting</source>
        <translation>Leave the meeting</translation>
    </message>
    <message>
        <source>Do you want to leave the meeting?</source>
        <translation>Do you want to leave the meeting?</translation>
    </message>
    <message>
        <source>Leave or end the meeting?</source>
        <translation>Leave or end the meeting?</translation>
    </message>
    <message>
        <source>If you do not want to interrupt the meeting, please designate a moderator before you leave</source>
        <translation>To keep the meeting going, make someone else host before you leave</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>The connection service is abnormal. Please try to join again or try again later</source>
        <translation>The connection to the service failed. Rejoin now or try again later</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelMeetingShareSetting</name>
    <message>
        <source>Sharing agreement</source>
        <translation>Sharing protocol</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>When the standard terminal used by users to watch the sharing effect is not good,</source>
        <translation>When sharing looks poor on standard terminals,</translation>
    </message>
    <message>
        <source>after switching to the H.264 base line protocol,the bandwidth increases, and the sharing</source>
        <translation>switching to H.264 Baseline uses more bandwidth and improves</translation>
    </message>
    <message>
        <source> effect improves.</source>
        <translation> the picture.</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelRecvStreamInfo</name>
    <message>
        <source>Statistic_Info</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>统计信息</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video collection parameters</source>
        <translation>Video capture</translation>
    </message>
    <message>
        <source>resolution ratio:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Evaluation of bandwidth</source>
        <translation>Estimated bandwidth</translation>
    </message>
    <message>
        <source>Send Audio</source>
        <translation>Sent audio</translation>
    </message>
    <message>
        <source>Recv Audio</source>
        <translation>Received audio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Coder rate</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Packet loss</translation>
    </message>
    <message>
        <source>Termination ID</source>
        <translation>Terminal ID</translation>
    </message>
    <message>
        <source>Send Video</source>
        <translation>Sent video</translation>
    </message>
    <message>
        <source>Recv Video</source>
        <translation>Received video</translation>
    </message>
    <message>
        <source>Code rate</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Packet loss rate</source>
        <translation>Packet loss rate</translation>
    </message>
    <message>
        <source>Min stream</source>
        <translation>Low stream</translation>
    </message>
    <message>
        <source>Mid stream</source>
        <translation>Medium stream</translation>
    </message>
    <message>
        <source>Max stream</source>
        <translation>High stream</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>collection type:</source>
        <translation>Capture type:</translation>
    </message>
    <message>
        <source>encoding type:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>downlink bandwidth:</source>
        <translation>Downlink bandwidth:</translation>
    </message>
    <message>
        <source>uplink bandwidth:</source>
        <translation>Uplink bandwidth:</translation>
    </message>
    <message>
        <source>acquisition time:</source>
        <translation>Capture time:</translation>
    </message>
    <message>
        <source>frame rate:</source>
        <translation>Frame rate:</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RParticipantComponent</name>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Meeting Link Copy</source>
        <translation>Meeting link copied</translation>
    </message>
    <message>
        <source>Participants have been muted</source>
        <translation>Participants have been muted</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPlayShareMedia</name>
    <message>
        <source>shareVideo</source>
        <translation>Share video</translation>
    </message>
    <message>
        <source>share video</source>
        <translation>Share video</translation>
    </message>
    <message>
        <source>already start loop</source>
        <translation>Loop playback on</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>already stop loop</source>
        <translation>Loop playback off</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RRealtimesubtitleComponent</name>
    <message>
        <source>CloseRealTimeSubTitle</source>
        <translation>Stop captions</translation>
    </message>
    <message>
        <source>RealTimeSubTitle</source>
        <translation>Captions</translation>
    </message>
    <message>
        <source>The host has disabled attendees from turning on captions</source>
        <translation>The host has disabled attendees from turning on captions</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RRecordComponent</name>
    <message>
        <source>Cloud Record</source>
        <translation>Cloud recording</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>( %1s)</source>
        <translation>(%1 s)</translation>
    </message>
    <message>
        <source>The host has started recording the meeting. If you remain in the meeting, you agree to the recording</source>
        <translation>The host has started recording the meeting. If you remain in the meeting, you agree to the recording</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RRoundedToolTip</name>
    <message>
        <source>正在连接服务…</source>
        <translation>Connecting to the service…</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RRtcRenderWidget</name>
    <message>
        <source>Auxiliary screen</source>
        <translation>Second screen</translation>
    </message>
    <message>
        <source>Auxiliary screen2</source>
        <translation>Third screen</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RShareComponent</name>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>The moderator has banned participants from sharing</source>
        <translation>The host has forbidden participants to share</translation>
    </message>
    <message>
        <source>Roll call, please hold on</source>
        <translation>Roll call in progress, please wait</translation>
    </message>
    <message>
        <source>The screen to share is not available</source>
        <translation>The screen to share is not available</translation>
    </message>
    <message>
        <source>The video source resolution is too low, please replace it</source>
        <translation>The video&apos;s resolution is too low; choose another</translation>
    </message>
    <message>
        <source>The shared application exits and the sharing fails</source>
        <translation>The shared application closed; sharing failed</translation>
    </message>
    <message>
        <source>this file no video data</source>
        <translation>This file has no video</translation>
    </message>
    <message>
        <source>this file no audio data</source>
        <translation>This file has no audio</translation>
    </message>
    <message>
        <source>open file failed</source>
        <translation>The file could not be opened</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancle</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>shareVideo</source>
        <translation>Share video</translation>
    </message>
    <message>
        <source>no output Audio device, share over</source>
        <translation>No speaker is available; sharing ended</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RShareMarkController</name>
    <message>
        <source>The sharing party has revoked the annotation permission</source>
        <translation>The sharer has withdrawn permission to annotate</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RSignComponent</name>
    <message>
        <source>sign</source>
        <translation>Sign-in</translation>
    </message>
    <message>
        <source>Inviting you to sign in</source>
        <translation> invites you to sign in</translation>
    </message>
    <message>
        <source>ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Go sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>The host has finished signing in</source>
        <translation>The host has ended the sign-in</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RSmallVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Statement:</source>
        <translation>Speaking:</translation>
    </message>
    <message>
        <source>show thumbnail</source>
        <translation>Show thumbnail</translation>
    </message>
    <message>
        <source>Hide video</source>
        <translation>Hide video</translation>
    </message>
    <message>
        <source>none</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RStaticspageComponent</name>
    <message>
        <source>statistical information</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RTitleBarWidget</name>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Locked</translation>
    </message>
    <message>
        <source>Living</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Encrypted</translation>
    </message>
    <message>
        <source>neterror</source>
        <translation>Network error</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RTransitionWidget</name>
    <message>
        <source>TransitionWidget</source>
        <translation>Joining</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在加入会议...</source>
        <translation>Joining the meeting...</translation>
    </message>
    <message>
        <source>Joining the &quot;</source>
        <translation>Joining the &quot;</translation>
    </message>
    <message>
        <source>&quot; meeting...</source>
        <translation>&quot; meeting...</translation>
    </message>
    <message>
        <source>正在取消入会...</source>
        <translation>Cancelling...</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoComponent</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoCtrPTZWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoDeviceMenu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VideoList</source>
        <translation>Cameras</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVoteComponent</name>
    <message>
        <source>Vote</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>The host has launched a poll</source>
        <translation>The host has launched a poll</translation>
    </message>
    <message>
        <source>The host has ended a poll</source>
        <translation>The host has ended a poll</translation>
    </message>
    <message>
        <source>The host has deleted a poll</source>
        <translation>The host has deleted a poll</translation>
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
    <name>Zq::RDaveVOView::SystemSettingRTipDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Notice</translation>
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
<context>
    <name>changeLayoutPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Automatic screen</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Speaker mode</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>1 pane</translation>
    </message>
    <message>
        <source>Two screen</source>
        <translation>2 panes</translation>
    </message>
    <message>
        <source>Three screen</source>
        <translation>3 panes</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>4 panes</translation>
    </message>
    <message>
        <source>Five screen</source>
        <translation>5 panes</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>6 panes</translation>
    </message>
    <message>
        <source>Seven screen</source>
        <translation>7 panes</translation>
    </message>
    <message>
        <source>Eight screen</source>
        <translation>8 panes</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>9 panes</translation>
    </message>
    <message>
        <source>Ten screen</source>
        <translation>10 panes</translation>
    </message>
    <message>
        <source>twelve screen</source>
        <translation>12 panes</translation>
    </message>
    <message>
        <source>thirteen screen</source>
        <translation>13 panes</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>16 panes</translation>
    </message>
</context>
</TS>
