<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Acquen</name>
    <message>
        <source>meeting Set</source>
        <translation>会议设置</translation>
    </message>
    <message>
        <source>Video set</source>
        <translation>视频设置</translation>
    </message>
    <message>
        <source>Audio set</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>General set</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>MeetingShare Set</source>
        <translation>共享设置</translation>
    </message>
    <message>
        <source>The setting could not be saved</source>
        <translation>设置无法保存</translation>
    </message>
</context>
<context>
    <name>BackWgt</name>
    <message>
        <source>BackWgt</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>CenterLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>轮询</translation>
    </message>
</context>
<context>
    <name>DaveVODialog</name>
    <message>
        <source>Dialog</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>服务器地址：</source>
        <translation>服务器地址：</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>会议</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>UserID:</source>
        <translation>用户ID：</translation>
    </message>
    <message>
        <source>RoomID:</source>
        <translation>会议室ID：</translation>
    </message>
    <message>
        <source>参会名字</source>
        <translation>参会名字</translation>
    </message>
    <message>
        <source>Token:</source>
        <translation>令牌：</translation>
    </message>
    <message>
        <source>投屏入会</source>
        <translation>投屏入会</translation>
    </message>
    <message>
        <source>开始会议</source>
        <translation>开始会议</translation>
    </message>
    <message>
        <source>加入会议</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation>离开会议</translation>
    </message>
    <message>
        <source>结束会议</source>
        <translation>结束会议</translation>
    </message>
    <message>
        <source>入会静音</source>
        <translation>入会静音</translation>
    </message>
    <message>
        <source>入会关闭摄像头</source>
        <translation>入会关闭摄像头</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>经典</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>定制</source>
        <translation>定制</translation>
    </message>
    <message>
        <source>需要重启</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>换肤</source>
        <translation>换肤</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>发送方</source>
        <translation>发送方</translation>
    </message>
    <message>
        <source>接收方</source>
        <translation>接收方</translation>
    </message>
    <message>
        <source>&lt;System Language&gt;</source>
        <translation>&lt;系统语言&gt;</translation>
    </message>
</context>
<context>
    <name>DisplayMemberItem</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Share content</source>
        <translation>共享内容</translation>
    </message>
    <message>
        <source>[online]</source>
        <translation>[在线]</translation>
    </message>
    <message>
        <source>[PConline]</source>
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
        <source>[mobile online]</source>
        <translation>[移动端在线]</translation>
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
</context>
<context>
    <name>GIRChatMainWidget</name>
    <message>
        <source>Chats</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>All participants</source>
        <translation>所有参会人</translation>
    </message>
    <message>
        <source>Clear chats</source>
        <translation>清空聊天</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Press Enter to send the message</source>
        <translation>按Enter键发送消息</translation>
    </message>
    <message>
        <source>Press Ctrl+Enter to send the message</source>
        <translation>按Ctrl+Enter键发送消息</translation>
    </message>
    <message>
        <source>has left the meeting</source>
        <translation>已离开会议</translation>
    </message>
    <message>
        <source>Blank messages cannot be send</source>
        <translation>不能发送空白消息</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Confirm clearance?</source>
        <translation>确认清空？</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2字</translation>
    </message>
</context>
<context>
    <name>GIRChatTextEdit</name>
    <message>
        <source>the number of input words exceeds the limit</source>
        <translation>输入字数超出限制</translation>
    </message>
    <message>
        <source>got it</source>
        <translation>知道了</translation>
    </message>
</context>
<context>
    <name>LayoutDisplayMember</name>
    <message>
        <source>LayoutDisplayMember</source>
        <translation>显示成员</translation>
    </message>
    <message>
        <source>Select display member</source>
        <translation>选择显示成员</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>shareContent</source>
        <translation>共享内容</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>发言人</translation>
    </message>
    <message>
        <source>polling</source>
        <translation>轮询</translation>
    </message>
    <message>
        <source>The Shared area</source>
        <translation>共享区域</translation>
    </message>
</context>
<context>
    <name>MeetLayoutWidget</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Chairman</source>
        <translation>主席</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Filter no imagevideo</source>
        <translation>过滤无画面视频</translation>
    </message>
    <message>
        <source>change Layout</source>
        <translation>切换布局</translation>
    </message>
</context>
<context>
    <name>PelmarkRemind</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Your meeting has started</source>
        <translation>您的会议已到开始时间</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>会议主题：</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主持人：</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>Click to join the meeting&gt;</source>
        <translation>点击加入会议 &gt;</translation>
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
        <translation>直播</translation>
    </message>
    <message>
        <source>Cloud Record</source>
        <translation>云录制</translation>
    </message>
    <message>
        <source>Chairman mode</source>
        <translation>主席模式</translation>
    </message>
    <message>
        <source>Free mode</source>
        <translation>自由模式</translation>
    </message>
    <message>
        <source>Set subtitles</source>
        <translation>设置字幕</translation>
    </message>
    <message>
        <source>Enable Waiting Room</source>
        <translation>开启等候室</translation>
    </message>
    <message>
        <source>Lock Meeting</source>
        <translation>锁定会议</translation>
    </message>
    <message>
        <source>Visitors are allowed to apply as guests</source>
        <translation>允许观众申请成为嘉宾</translation>
    </message>
    <message>
        <source>Visitors are prohibited from applying as guests</source>
        <translation>禁止观众申请成为嘉宾</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Allow participants to annotate</source>
        <translation>允许参会人标注</translation>
    </message>
    <message>
        <source>Forbid participants to annotate</source>
        <translation>禁止参会人标注</translation>
    </message>
    <message>
        <source>Copy the live stream link</source>
        <translation>复制直播链接</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Program startup failure</source>
        <translation>程序启动失败</translation>
    </message>
    <message>
        <source>The current path is invalid!</source>
        <translation>当前路径无效！</translation>
    </message>
</context>
<context>
    <name>RAudienceItemWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>请出会议</source>
        <translation>请出会议</translation>
    </message>
    <message>
        <source>升为嘉宾</source>
        <translation>升为嘉宾</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>同意</source>
        <translation>同意</translation>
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
    <name>RAudientWait</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>RContextMenu</name>
    <message>
        <source>mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>unmute</source>
        <translation>解除静音</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>改名</translation>
    </message>
    <message>
        <source>set focus</source>
        <translation>设为焦点</translation>
    </message>
    <message>
        <source>cancel focus</source>
        <translation>取消焦点</translation>
    </message>
    <message>
        <source>set local focus</source>
        <translation>选看视频</translation>
    </message>
    <message>
        <source>cancel local selected</source>
        <translation>取消选看</translation>
    </message>
    <message>
        <source>set as master</source>
        <translation>设为主持人</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>control the camera</source>
        <translation>控制摄像头</translation>
    </message>
    <message>
        <source>stop controlling the camera</source>
        <translation>停止控制摄像头</translation>
    </message>
    <message>
        <source>cancel application</source>
        <translation>取消申请</translation>
    </message>
    <message>
        <source>Make co-host</source>
        <translation>设为联席主持人</translation>
    </message>
    <message>
        <source>Withdraw co-host permission</source>
        <translation>收回联席主持人权限</translation>
    </message>
</context>
<context>
    <name>RCreateVoteWidget</name>
    <message>
        <source>No voting</source>
        <translation>暂无投票</translation>
    </message>
    <message>
        <source>Create Vote</source>
        <translation>创建投票</translation>
    </message>
</context>
<context>
    <name>RItemLayoutWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>speaking</source>
        <translation>正在发言</translation>
    </message>
    <message>
        <source>polling1</source>
        <translation>轮询</translation>
    </message>
    <message>
        <source>(share rect)</source>
        <translation>（共享区域）</translation>
    </message>
    <message>
        <source>polling</source>
        <translation>轮询</translation>
    </message>
</context>
<context>
    <name>RLaunchSignWidget</name>
    <message>
        <source>Please select the sign-in duration</source>
        <translation>请选择签到时长</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>The whole meeting</source>
        <translation>整场会议</translation>
    </message>
    <message>
        <source>Please enter the sign-in description</source>
        <translation>请输入签到说明</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>立即发起</translation>
    </message>
    <message>
        <source>You can click on [Records] above to view the sign-in details</source>
        <translation>*可点击上方[签到记录]查看签到详情</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>选填</translation>
    </message>
    <message>
        <source>The sign-in could not be started, please try again</source>
        <translation>签到发起失败，请重试</translation>
    </message>
</context>
<context>
    <name>RMainWindow</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>RModeratorManageMoreMenu</name>
    <message>
        <source>Open call wait</source>
        <translation>开启等候区</translation>
    </message>
    <message>
        <source>Lock Meeting</source>
        <translation>锁定会议</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Start live</source>
        <translation>开始直播</translation>
    </message>
    <message>
        <source>Copy live Link </source>
        <translation>复制直播链接</translation>
    </message>
    <message>
        <source>Chairman mode (current)</source>
        <translation>主席模式（当前）</translation>
    </message>
    <message>
        <source>Free mode (current)</source>
        <translation>自由模式（当前）</translation>
    </message>
    <message>
        <source>Set subtitles</source>
        <translation>设置字幕</translation>
    </message>
    <message>
        <source>Allow up to guest</source>
        <translation>允许申请成为嘉宾</translation>
    </message>
    <message>
        <source>Forbid  up to guest</source>
        <translation>禁止申请成为嘉宾</translation>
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
    <name>RPanelAttendeesManage</name>
    <message>
        <source>邀请</source>
        <translation>邀请</translation>
    </message>
</context>
<context>
    <name>RPanelGeneralSetting</name>
    <message>
        <source>个性装扮</source>
        <translation>个性装扮</translation>
    </message>
    <message>
        <source>会议皮肤</source>
        <translation>会议皮肤</translation>
    </message>
    <message>
        <source>幻影黑</source>
        <translation>幻影黑</translation>
    </message>
    <message>
        <source>珍珠白</source>
        <translation>珍珠白</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>呼叫设置</translation>
    </message>
    <message>
        <source>Auto answer</source>
        <translation>自动应答</translation>
    </message>
    <message>
        <source>Coding ability</source>
        <translation>编码能力</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>清晰度</translation>
    </message>
    <message>
        <source>Rotation Settings</source>
        <translation>轮询设置</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>Nickname Settings</source>
        <translation>昵称设置</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>昵称</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Preview Area</source>
        <translation>预览区域</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Ultra HD</source>
        <translation>超清</translation>
    </message>
    <message>
        <source>HighDefinition</source>
        <translation>高清</translation>
    </message>
    <message>
        <source>High Definition</source>
        <translation>高清</translation>
    </message>
    <message>
        <source>StandardDefinition</source>
        <translation>标清</translation>
    </message>
    <message>
        <source>Standard Definition</source>
        <translation>标清</translation>
    </message>
    <message>
        <source>Poor equipment performance,Not recommended HD</source>
        <translation>设备性能较差，不建议使用高清</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Still use</source>
        <translation>仍然使用</translation>
    </message>
    <message>
        <source>The setting could not be saved</source>
        <translation>设置无法保存</translation>
    </message>
    <message>
        <source>New meeting takes effect</source>
        <translation>下次会议生效</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 像素</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
</context>
<context>
    <name>RPanelLeaveMeeting</name>
    <message>
        <source>如果您不想中断会议，请在离开前指定一个主持人</source>
        <translation>如果您不想中断会议，请在离开前指定一个主持人</translation>
    </message>
    <message>
        <source>结束会议</source>
        <translation>结束会议</translation>
    </message>
    <message>
        <source>离开会议</source>
        <translation>离开会议</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>重新入会</source>
        <translation>重新入会</translation>
    </message>
</context>
<context>
    <name>RPanelMultyCameraWgt</name>
    <message>
        <source>Camera %1</source>
        <translation>摄像头%1</translation>
    </message>
    <message>
        <source>Select camera</source>
        <translation>选择摄像头</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 ncustom main camera</source>
        <translation>Kelmora...会议室
 自定义主摄像头</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 Custom auxiliary camera 1</source>
        <translation>Kelmora...会议室
 自定义辅摄像头1</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 Custom auxiliary camera 2</source>
        <translation>Kelmora...会议室
 自定义辅摄像头2</translation>
    </message>
</context>
<context>
    <name>RSignDetailsWidget</name>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Sign-in details</source>
        <translation>签到详情</translation>
    </message>
    <message>
        <source>Member name</source>
        <translation>成员姓名</translation>
    </message>
    <message>
        <source>Sign-in time</source>
        <translation>签到时间</translation>
    </message>
    <message>
        <source>No sign-in details</source>
        <translation>暂无签到详情</translation>
    </message>
</context>
<context>
    <name>RSignListItem</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Signing in</source>
        <translation>签到中</translation>
    </message>
</context>
<context>
    <name>RSignMainWidget</name>
    <message>
        <source>No sign-ins currently</source>
        <translation>暂时没有签到哦~</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>签到</translation>
    </message>
</context>
<context>
    <name>RSignProcessWidget</name>
    <message>
        <source>Start sign-in</source>
        <translation>发起签到</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>签到记录</translation>
    </message>
    <message>
        <source>No sign-ins currently</source>
        <translation>暂无签到记录</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
<context>
    <name>RSignRecordWidget</name>
    <message>
        <source>-Records</source>
        <translation>-记录</translation>
    </message>
    <message>
        <source>Sign-in start time</source>
        <translation>签到发起时间</translation>
    </message>
    <message>
        <source>Total number</source>
        <translation>签到总人数</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Export all sign-in records</source>
        <translation>导出全部签到记录</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>The sign-in records could not be saved</source>
        <translation>签到记录无法保存</translation>
    </message>
</context>
<context>
    <name>RStartSignWidget</name>
    <message>
        <source>Terminate sign</source>
        <translation>终止签到</translation>
    </message>
    <message>
        <source>You can click on [Records] above to view the sign-in details</source>
        <translation>*可点击上方[签到记录]查看签到详情</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>签到</translation>
    </message>
    <message>
        <source>Click to sign in</source>
        <translation>点击签到</translation>
    </message>
    <message>
        <source>start sign-in</source>
        <translation>发起了签到</translation>
    </message>
    <message>
        <source>Start sign-in</source>
        <translation>发起签到</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>已签到</translation>
    </message>
    <message>
        <source>Signed in success</source>
        <translation>签到成功</translation>
    </message>
    <message>
        <source>The whole meeting</source>
        <translation>整场会议</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Signed in end</source>
        <translation>签到已结束</translation>
    </message>
    <message>
        <source>After stopping sign-in, members will not be able to sign in, and the number of sign-ins will stop counting. Do you want to terminate sign-in?</source>
        <translation>结束签到后，成员将无法签到，签到人数将停止统计，确定要结束签到吗？</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RSubTitleLabel</name>
    <message>
        <source>No subtitles.</source>
        <translation>暂无字幕</translation>
    </message>
</context>
<context>
    <name>RTipWidget</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RTriangleTipWidget</name>
    <message>
        <source>点击此处连接音频</source>
        <translation>点击此处连接音频</translation>
    </message>
</context>
<context>
    <name>RVideoWaterMark</name>
    <message>
        <source>PelmarkShareWaterMark</source>
        <translation>水印</translation>
    </message>
</context>
<context>
    <name>RVoicingWidget</name>
    <message>
        <source>RVoicingWidget</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Statement:</source>
        <translation>正在讲话：</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>RVoteListItem</name>
    <message>
        <source>manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>not involved</source>
        <translation>未参与</translation>
    </message>
    <message>
        <source>involved</source>
        <translation>已参与</translation>
    </message>
    <message>
        <source>not start</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>ongoing</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>end</source>
        <translation>已结束</translation>
    </message>
</context>
<context>
    <name>RVoteListWidget</name>
    <message>
        <source>new build</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>RVoteMainWidget</name>
    <message>
        <source>vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>You have already participated in this poll</source>
        <translation>您已参与过该投票</translation>
    </message>
    <message>
        <source>The poll page could not be opened</source>
        <translation>无法打开投票页面</translation>
    </message>
    <message>
        <source>The poll page could not be loaded</source>
        <translation>无法加载投票页面</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
<context>
    <name>RealTimeSubTitleWgt</name>
    <message>
        <source>CloseRealTimeSubTitle</source>
        <translation>关闭实时字幕</translation>
    </message>
</context>
<context>
    <name>RealTimeSubtitleLimitWgt</name>
    <message>
        <source>subtitle limit</source>
        <translation>字幕权限</translation>
    </message>
    <message>
        <source>only host can use subtitle</source>
        <translation>仅主持人可使用字幕</translation>
    </message>
    <message>
        <source>everyone can use subtitle</source>
        <translation>所有人可使用字幕</translation>
    </message>
</context>
<context>
    <name>SubTitleSetting</name>
    <message>
        <source>Font size</source>
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Subtitle position</source>
        <translation>字幕位置</translation>
    </message>
    <message>
        <source>Subtitle style</source>
        <translation>字幕样式</translation>
    </message>
    <message>
        <source>Scroll mode</source>
        <translation>滚动模式</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Subtitle content</source>
        <translation>字幕内容</translation>
    </message>
    <message>
        <source>Close subtitle</source>
        <translation>关闭字幕</translation>
    </message>
    <message>
        <source>Use subtitle</source>
        <translation>使用字幕</translation>
    </message>
    <message>
        <source>Please enter subtitle content</source>
        <translation>请输入字幕内容</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Set subtitles</source>
        <translation>设置字幕</translation>
    </message>
    <message>
        <source>Only the host can set subtitles</source>
        <translation>仅主持人可设置字幕</translation>
    </message>
    <message>
        <source>The subtitle cannot be empty</source>
        <translation>字幕不能为空</translation>
    </message>
</context>
<context>
    <name>SystemSettingAudioSetting</name>
    <message>
        <source>扬声器</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>音频降噪</source>
        <translation>音频降噪</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Closure</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>标准模式</translation>
    </message>
    <message>
        <source>Intelligent Mode</source>
        <translation>智能模式</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>SystemSettingVideoSetting</name>
    <message>
        <source>摄像头</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>镜像模式(左右翻转)</source>
        <translation>镜像模式(左右翻转)</translation>
    </message>
    <message>
        <source>发送视频镜像至远端</source>
        <translation>发送视频镜像至远端</translation>
    </message>
    <message>
        <source>摄像头云台权限</source>
        <translation>摄像头云台权限</translation>
    </message>
    <message>
        <source>不允许主持人控制</source>
        <translation>不允许主持人控制</translation>
    </message>
    <message>
        <source>允许主持人在控制前询问我</source>
        <translation>允许主持人在控制前询问我</translation>
    </message>
    <message>
        <source>允许主持人无需询问即可控制</source>
        <translation>允许主持人无需询问即可控制</translation>
    </message>
    <message>
        <source>看不到视频画面?</source>
        <translation>看不到视频画面?</translation>
    </message>
    <message>
        <source>点击这里</source>
        <translation>点击这里</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>未检测到摄像头</translation>
    </message>
    <message>
        <source>Camera pan-tilt control</source>
        <translation>摄像头云台控制</translation>
    </message>
    <message>
        <source>Deny the host&apos;s control</source>
        <translation>不允许主持人控制</translation>
    </message>
    <message>
        <source>Allow the host to request control</source>
        <translation>允许主持人在控制前询问我</translation>
    </message>
    <message>
        <source>Allow the host to control without asking</source>
        <translation>允许主持人无需询问即可控制</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::PelmarkShareBusiness</name>
    <message>
        <source>The screen to share is not available</source>
        <translation>要共享的屏幕不可用</translation>
    </message>
    <message>
        <source>Sharing failed, please try again</source>
        <translation>共享失败，请重试</translation>
    </message>
    <message>
        <source>Reject Share</source>
        <translation>拒绝共享</translation>
    </message>
    <message>
        <source>The moderator ends the sharing</source>
        <translation>主持人结束了共享</translation>
    </message>
    <message>
        <source>share refused</source>
        <translation>共享被拒绝</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::RAudientBusiness</name>
    <message>
        <source>The privilege to promote to panelist has been canceled</source>
        <translation>申请成为嘉宾的权限已被取消</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::RAudioBusiness</name>
    <message>
        <source>The host has turned on your microphone</source>
        <translation>主持人已打开您的麦克风</translation>
    </message>
    <message>
        <source>The host has shut up your microphone</source>
        <translation>主持人已关闭您的麦克风</translation>
    </message>
    <message>
        <source>The moderator has been forced to mute. Please raise your hand to speak</source>
        <translation>主持人已开启全员禁言，请举手发言</translation>
    </message>
    <message>
        <source>The moderator has been unmuted</source>
        <translation>主持人已解除全员禁言</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::RMainScreenBusiness</name>
    <message>
        <source>Token Null</source>
        <translation>登录信息为空</translation>
    </message>
    <message>
        <source>meeting ID Null</source>
        <translation>会议号为空</translation>
    </message>
    <message>
        <source>In the meeting</source>
        <translation>会议中</translation>
    </message>
    <message>
        <source>The host has prevented participants from initiating desktop sharing</source>
        <translation>主持人已禁止参会人发起桌面共享</translation>
    </message>
    <message>
        <source>Starting a meeting Fails</source>
        <translation>开始会议失败</translation>
    </message>
    <message>
        <source>Joining a Conference Fails</source>
        <translation>加入会议失败</translation>
    </message>
    <message>
        <source>network anomaly</source>
        <translation>网络异常</translation>
    </message>
    <message>
        <source>Failed to leave the meeting</source>
        <translation>离开会议失败</translation>
    </message>
    <message>
        <source>Failed to End a Meeting</source>
        <translation>结束会议失败</translation>
    </message>
    <message>
        <source>You are queuing up to enter the meeting room, please wait a minute</source>
        <translation>您正在排队进入会议室，请稍候</translation>
    </message>
    <message>
        <source>云会议平台繁忙，请稍后再入会</source>
        <translation>云会议平台繁忙，请稍后再入会</translation>
    </message>
    <message>
        <source>Roll call, please hold on</source>
        <translation>正在点名，请稍候</translation>
    </message>
    <message>
        <source>Failed to set the caption</source>
        <translation>设置字幕失败</translation>
    </message>
    <message>
        <source>Failed to stop the caption</source>
        <translation>停止字幕失败</translation>
    </message>
    <message>
        <source>Roll call has begun.Please get ready</source>
        <translation>点名已开始，请做好准备</translation>
    </message>
    <message>
        <source>Roll call is over</source>
        <translation>点名已结束</translation>
    </message>
    <message>
        <source>The join was replaced by a later request</source>
        <translation>入会已被后续操作取代</translation>
    </message>
    <message>
        <source>No meeting password was entered</source>
        <translation>未输入会议密码</translation>
    </message>
    <message>
        <source>The join was cancelled</source>
        <translation>已取消入会</translation>
    </message>
    <message>
        <source> (main screen)</source>
        <translation>（主屏）</translation>
    </message>
    <message>
        <source>The moderator has agreed to raise his hand</source>
        <translation>主持人已同意您的举手</translation>
    </message>
    <message>
        <source>The moderator has refused to raise his hand</source>
        <translation>主持人已拒绝您的举手</translation>
    </message>
    <message>
        <source>You have been made a co-host</source>
        <translation>您已被设为联席主持人</translation>
    </message>
    <message>
        <source>The host has withdrawn your co-host permission</source>
        <translation>主持人已收回您的联席主持人权限</translation>
    </message>
    <message>
        <source>屏幕共享中......</source>
        <translation>屏幕共享中......</translation>
    </message>
    <message>
        <source>The host has turned on your video</source>
        <translation>主持人已打开您的视频</translation>
    </message>
    <message>
        <source>The host has turned off your video</source>
        <translation>主持人已关闭您的视频</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::RParticipantBusiness</name>
    <message>
        <source>meeting info</source>
        <translation>会议信息</translation>
    </message>
    <message>
        <source>Click the link to join the meeting</source>
        <translation>点击链接加入会议</translation>
    </message>
    <message>
        <source>Main link</source>
        <translation>主链接</translation>
    </message>
    <message>
        <source>Backup link</source>
        <translation>备用链接</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOPresenter::RRenderBusiness</name>
    <message>
        <source>speaking</source>
        <translation>正在发言</translation>
    </message>
    <message>
        <source>Share content</source>
        <translation>共享内容</translation>
    </message>
    <message>
        <source>The camera is abnormal. Please try again</source>
        <translation>摄像头异常，请重试</translation>
    </message>
    <message>
        <source>The camera is occupied. Please check and try again</source>
        <translation>摄像头被占用，请检查后重试</translation>
    </message>
    <message>
        <source>Camera opening failure</source>
        <translation>摄像头打开失败</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::DialUpInvited</name>
    <message>
        <source>DialUp Invite</source>
        <translation>电话邀请</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>MCU</source>
        <translatorcomment>same in Chinese</translatorcomment>
        <translation>MCU</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>IP or number</source>
        <translation>IP或号码</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速率</translation>
    </message>
    <message>
        <source>MeetingID</source>
        <translation>会议号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>Call succeeded</source>
        <translation>呼叫成功</translation>
    </message>
    <message>
        <source>Call failed (%1)</source>
        <translation>呼叫失败（%1）</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::LurmontComponent</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Roll call,please wait</source>
        <translation>正在点名，请稍候</translation>
    </message>
    <message>
        <source>host enabled chairman mode,cannot be modified!</source>
        <translation>主持人已开启主席模式，无法修改！</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::MeetingCallInWindow</name>
    <message>
        <source>Incoming call</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>Is inviting you to attend the meeting ...</source>
        <translation>正在邀请您参加会议…</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkInfoDisplay</name>
    <message>
        <source>Meeting number:</source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>会议主题：</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>会议密码：</translation>
    </message>
    <message>
        <source>Invitation code:</source>
        <translation>邀请码：</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主持人：</translation>
    </message>
    <message>
        <source>Client link:</source>
        <translation>客户端链接：</translation>
    </message>
    <message>
        <source>Web link:</source>
        <translation>网页链接：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy invitation</source>
        <translation>复制邀请</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareBarWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareControlBar</name>
    <message>
        <source>Sign-in</source>
        <translation>签到</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>PauseShare</source>
        <translation>暂停共享</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Cloud Record</source>
        <translation>云录制</translation>
    </message>
    <message>
        <source>invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>more</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>turnOff</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>becomePartient</source>
        <translation>成为嘉宾</translation>
    </message>
    <message>
        <source>connect audio</source>
        <translation>连接音频</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>put down</source>
        <translation>放下</translation>
    </message>
    <message>
        <source>raise hands</source>
        <translation>举手</translation>
    </message>
    <message>
        <source>recoverShare</source>
        <translation>恢复共享</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录制</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareInviteBarWidget</name>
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
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareLimitComboBox</name>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareLimitCountDownwgt</name>
    <message>
        <source>count down</source>
        <translation>倒计时</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareLimitTimeSelectWgt</name>
    <message>
        <source>Not limit</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareLimitWgt</name>
    <message>
        <source>Share permissions</source>
        <translation>共享权限</translation>
    </message>
    <message>
        <source>Shared attributes</source>
        <translation>共享属性</translation>
    </message>
    <message>
        <source>Sharing duration</source>
        <translation>共享时长</translation>
    </message>
    <message>
        <source>Display shared Watermark</source>
        <translation>显示共享水印</translation>
    </message>
    <message>
        <source>Stopping the current share</source>
        <translation>停止当前共享</translation>
    </message>
    <message>
        <source>All members can share</source>
        <translation>所有人可共享</translation>
    </message>
    <message>
        <source>Only the host can share</source>
        <translation>仅主持人可共享</translation>
    </message>
    <message>
        <source>Not limit</source>
        <translation>不限</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareMarkControlBar</name>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Color plate</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>revoke</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>CleanUp</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Stow</source>
        <translation>收起</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareMoreBarWidget</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareTopBarWidget</name>
    <message>
        <source>StopShare</source>
        <translation>结束共享</translation>
    </message>
    <message>
        <source>neterror</source>
        <translation>网络异常</translation>
    </message>
    <message>
        <source>Conference number:</source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>Connecting to service</source>
        <translation>正在连接服务</translation>
    </message>
    <message>
        <source>your desktop is paused</source>
        <translation>您的桌面共享已暂停</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareWaterMark</name>
    <message>
        <source>PelmarkShareWaterMark</source>
        <translation>水印</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::PelmarkShareWindow</name>
    <message>
        <source>Shared app has exited, sharing is over</source>
        <translation>共享的应用已退出，共享结束</translation>
    </message>
    <message>
        <source>Sharing failed, please try again</source>
        <translation>共享失败，请重试</translation>
    </message>
    <message>
        <source>Reject Share</source>
        <translation>拒绝共享</translation>
    </message>
    <message>
        <source>ApplyShare</source>
        <translation>申请共享</translation>
    </message>
    <message>
        <source>Accept Share</source>
        <translation>同意共享</translation>
    </message>
    <message>
        <source>request meeting</source>
        <translation>申请共享</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>rejest</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>has not respond for long time</source>
        <translation>长时间未响应</translation>
    </message>
    <message>
        <source>Unenable Waiting Room</source>
        <translation>关闭等候室</translation>
    </message>
    <message>
        <source>Enable Waiting Room</source>
        <translation>开启等候室</translation>
    </message>
    <message>
        <source>Unlock Meeting</source>
        <translation>解锁会议</translation>
    </message>
    <message>
        <source>Lock Meeting</source>
        <translation>锁定会议</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Cloud Record</source>
        <translation>云录制</translation>
    </message>
    <message>
        <source>Stop Live</source>
        <translation>停止直播</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Copy the live stream link</source>
        <translation>复制直播链接</translation>
    </message>
    <message>
        <source>The current screen changes, and the screen projection ends</source>
        <translation>当前屏幕发生变化，投屏结束</translation>
    </message>
    <message>
        <source>The current screen has changed and your sharing has stopped</source>
        <translation>当前屏幕发生变化，您的共享已停止</translation>
    </message>
    <message>
        <source>I got it</source>
        <translation>我知道了</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RApplyShareWidget</name>
    <message>
        <source>共享</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Share fluency preferred</source>
        <translation>共享流畅优先</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>共享声音</translation>
    </message>
    <message>
        <source>The current screen resolution is too high, please reduce the resolution, it is recommended to use 1920*1080</source>
        <translation>当前屏幕分辨率过高，请降低分辨率，建议使用1920*1080</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Please select the content to share</source>
        <translation>请选择要共享的内容</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select a file to play</source>
        <translation>选择要播放的文件</translation>
    </message>
    <message>
        <source>Video files ( *.mp4 *.MP4); </source>
        <translation>视频文件 ( *.mp4 *.MP4); </translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudienceRenderWidget</name>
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
    <name>Zq::RDaveVOView::RAudioComponent</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>current no audioInput device</source>
        <translation>当前没有音频输入设备</translation>
    </message>
    <message>
        <source>audio inputDevice change to mic (</source>
        <translation>音频输入设备切换为麦克风（</translation>
    </message>
    <message>
        <source>current no audioOutput device</source>
        <translation>当前没有音频输出设备</translation>
    </message>
    <message>
        <source>audio outPutdevice change to spaker (</source>
        <translation>音频输出设备切换为扬声器（</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioDeviceMenu</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>MicList</source>
        <translation>麦克风列表</translation>
    </message>
    <message>
        <source>SpeakerList</source>
        <translation>扬声器列表</translation>
    </message>
    <message>
        <source>AudioSet</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Disconnect Audio</source>
        <translation>断开音频</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioSwitchComponent</name>
    <message>
        <source>Connect Audio</source>
        <translation>连接音频</translation>
    </message>
    <message>
        <source>Click here to connect audio</source>
        <translation>点击这里连接音频</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>连接音频</source>
        <translation>连接音频</translation>
    </message>
    <message>
        <source>开启麦克风</source>
        <translation>开启麦克风</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>PC audio will connect for you, and once     connect, you can hear the sound in the meeting normally.</source>
        <translation>将为您连接电脑音频，连接后即可正常听到会议中的声音。</translation>
    </message>
    <message>
        <source>If you want to speak, please turn on the microphone</source>
        <translation>如需发言，请打开麦克风</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RChatComponent</name>
    <message>
        <source>Chats</source>
        <translation>聊天</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RDeviceSelectItem</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RDeviceSettingComponent</name>
    <message>
        <source>Tipst</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>1.When there is a background audio playback,</source>
        <translation>1.当有背景音频播放时，</translation>
    </message>
    <message>
        <source>turn off the audio noise cancellation</source>
        <translation>请关闭音频降噪</translation>
    </message>
    <message>
        <source>2.If the environment is noisy, use intelligent mode</source>
        <translation>2.如果环境嘈杂，请使用智能模式</translation>
    </message>
    <message>
        <source>Follow the steps below to detect</source>
        <translation>请按以下步骤检测</translation>
    </message>
    <message>
        <source>1.Make sure your camera is plugged in and turned on</source>
        <translation>1.确认摄像头已插好并已开启</translation>
    </message>
    <message>
        <source>2.Please change a USB port to connect your camera</source>
        <translation>2.请更换USB接口连接摄像头</translation>
    </message>
    <message>
        <source>3.Detect video options to use your camera correctly</source>
        <translation>3.检查视频选项，确保正确使用摄像头</translation>
    </message>
    <message>
        <source>4.Make sure no other program is using your camera</source>
        <translation>4.确认没有其他程序正在使用摄像头</translation>
    </message>
    <message>
        <source>5.Restart your computer</source>
        <translation>5.重启电脑</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RFullScreenTopWidget</name>
    <message>
        <source>GreenModel</source>
        <translation>退出演讲模式</translation>
    </message>
    <message>
        <source>LectureModel</source>
        <translation>演讲模式</translation>
    </message>
    <message>
        <source>hide Thumbnail</source>
        <translation>隐藏缩略图</translation>
    </message>
    <message>
        <source>show Thumbnail</source>
        <translation>显示缩略图</translation>
    </message>
    <message>
        <source>ExitFullScreen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RFullTitleBarWidget</name>
    <message>
        <source>neterror</source>
        <translation>网络异常</translation>
    </message>
    <message>
        <source>Live broadcast in progress</source>
        <translation>直播中</translation>
    </message>
    <message>
        <source>Meeting locked</source>
        <translation>会议已锁定</translation>
    </message>
    <message>
        <source>Recording and broadcasting in progress</source>
        <translation>录制中</translation>
    </message>
    <message>
        <source>Meeting encrypted</source>
        <translation>会议已加密</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RHandupComponent</name>
    <message>
        <source>Raise Hand</source>
        <translation>举手</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>放下手</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RInviteComponent</name>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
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
    <name>Zq::RDaveVOView::RLiveWidget</name>
    <message>
        <source>Enter live password</source>
        <translation>请输入直播密码</translation>
    </message>
    <message>
        <source>Enter the meeting introduction(Less than 80 words)</source>
        <translation>请输入直播简介（80字以内）</translation>
    </message>
    <message>
        <source>直播</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Start a Live</source>
        <translation>开始直播</translation>
    </message>
    <message>
        <source>Live theme</source>
        <translation>直播主题</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主持人</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Permission settings</source>
        <translation>权限设置</translation>
    </message>
    <message>
        <source>Live introduction</source>
        <translation>直播简介</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2字</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RMainTopBarWidget</name>
    <message>
        <source>GreenModel</source>
        <translation>退出演讲模式</translation>
    </message>
    <message>
        <source>LectureModel</source>
        <translation>演讲模式</translation>
    </message>
    <message>
        <source>hide Thumbnail</source>
        <translation>隐藏缩略图</translation>
    </message>
    <message>
        <source>show Thumbnail</source>
        <translation>显示缩略图</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RMainWindow</name>
    <message>
        <source>meeting password</source>
        <translation>会议密码</translation>
    </message>
    <message>
        <source>Please input meeting password</source>
        <translation>请输入会议密码</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>TolVane</source>
        <translatorcomment>same in Chinese</translatorcomment>
        <translation>TolVane</translation>
    </message>
    <message>
        <source>Cancel Waiting</source>
        <translation>取消等待</translation>
    </message>
    <message>
        <source>try to recvoer entering meeting...</source>
        <translation>正在尝试恢复入会...</translation>
    </message>
    <message>
        <source>recvoer entering meeting</source>
        <translation>恢复入会</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>After the host leaves the meeting, the call waiting function will be turned off, the participants in the waiting area will.</source>
        <translation>主持人离开会议后，等候区功能将关闭，等候区中的参会人将：</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Allow access</source>
        <translation>允许进入</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>拒绝进入</translation>
    </message>
    <message>
        <source>The call waiting could not be closed</source>
        <translation>无法关闭等候区</translation>
    </message>
    <message>
        <source>您已经进入等候区</source>
        <translation>您已经进入等候区</translation>
    </message>
    <message>
        <source>您已经进入“</source>
        <translation>您已经进入“</translation>
    </message>
    <message>
        <source>”等候区...</source>
        <translation>”等候区...</translation>
    </message>
    <message>
        <source>The moderator has enabled the chairman mode</source>
        <translation>主持人已开启主席模式</translation>
    </message>
    <message>
        <source>The moderator has enabled the free mode</source>
        <translation>主持人已开启自由模式</translation>
    </message>
    <message>
        <source>The moderator has opened the waiting area</source>
        <translation>主持人已开启等候区</translation>
    </message>
    <message>
        <source>The moderator has closed the waiting area</source>
        <translation>主持人已关闭等候区</translation>
    </message>
    <message>
        <source>Get host permission</source>
        <translation>获得主持人权限</translation>
    </message>
    <message>
        <source>Host permission has been transferred!</source>
        <translation>主持人权限已移交！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Admit/Refuse attendees in the waiting room to join the meeting when host privileges are transferred</source>
        <translation>移交主持人权限时，允许/拒绝等候区的参会人入会</translation>
    </message>
    <message>
        <source>Chairman mode</source>
        <translation>主席模式</translation>
    </message>
    <message>
        <source>This member is using the mobile client. After being set as the host, the chairman mode will be closed. Do you want to transfer</source>
        <translation>该成员正在使用移动客户端，设为主持人后将关闭主席模式，是否移交</translation>
    </message>
    <message>
        <source>cancle</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Agreement</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Raise your hand to up guest</source>
        <translation>举手申请成为嘉宾</translation>
    </message>
    <message>
        <source>Successful application, entering the guest seat</source>
        <translation>申请成功，正在进入嘉宾席</translation>
    </message>
    <message>
        <source>You are rejected</source>
        <translation>您的申请被拒绝</translation>
    </message>
    <message>
        <source>You have been promoted as a guest, switching</source>
        <translation>您已被升为嘉宾，正在切换</translation>
    </message>
    <message>
        <source>You have been moved to audience, switching</source>
        <translation>您已被移为观众，正在切换</translation>
    </message>
    <message>
        <source>The attendee</source>
        <translation>参会人</translation>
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
        <source>Applying to control </source>
        <translation>正在申请控制</translation>
    </message>
    <message>
        <source>&apos;s camera, please wait</source>
        <translation>的摄像头，请稍候</translation>
    </message>
    <message>
        <source>Request approved, you can control </source>
        <translation>申请已通过，您可以控制</translation>
    </message>
    <message>
        <source>&apos;s camera pan-tilt</source>
        <translation>的摄像头云台</translation>
    </message>
    <message>
        <source>The attendee rejected your request to control the camera</source>
        <translation>参会人拒绝了您控制摄像头的申请</translation>
    </message>
    <message>
        <source>&apos;s camera is closed, you cannot continue to control his camera</source>
        <translation>的摄像头已关闭，您无法继续控制其摄像头</translation>
    </message>
    <message>
        <source> switched cameras, you need to reapply for control to operate her camera</source>
        <translation>切换了摄像头，您需要重新申请控制才能操作其摄像头</translation>
    </message>
    <message>
        <source>RollCall mode is on, camera control function is off</source>
        <translation>点名模式已开启，摄像头控制功能关闭</translation>
    </message>
    <message>
        <source>Host mode is on, camera control function is off</source>
        <translation>主持人模式已开启，摄像头控制功能关闭</translation>
    </message>
    <message>
        <source>Changes in view content, camera control function is of</source>
        <translation>视图内容变化，摄像头控制功能关闭</translation>
    </message>
    <message>
        <source> retrieved camera control permission, you cannot continue to control his camera</source>
        <translation>收回了摄像头控制权限，您无法继续控制其摄像头</translation>
    </message>
    <message>
        <source>The host</source>
        <translation>主持人</translation>
    </message>
    <message>
        <source>wants to control your camera</source>
        <translation>想要控制您的摄像头</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Reject(30s)</source>
        <translation>拒绝(30s)</translation>
    </message>
    <message>
        <source>Reject(</source>
        <translation>拒绝(</translation>
    </message>
    <message>
        <source>s)</source>
        <translation>s)</translation>
    </message>
    <message>
        <source>the host forced to mute,please raising your hand to speak</source>
        <translation>主持人已强制静音，请举手发言</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>meeting info</source>
        <translation>会议信息</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>改名</translation>
    </message>
    <message>
        <source>Please enter a new display name here:</source>
        <translation>请在此输入新的显示名称：</translation>
    </message>
    <message>
        <source>Please enter a nickname</source>
        <translation>请输入昵称</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Roll call</source>
        <translation>点名</translation>
    </message>
    <message>
        <source>roll call, if you leave the meeting, the roll call will end automatically</source>
        <translation>正在点名，如果您离开会议，点名将自动结束</translation>
    </message>
    <message>
        <source>Ending the meeting will end the roll call at the same time. Are you sure you want to end it?</source>
        <translation>结束会议将同时结束点名，确定要结束吗？</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RMcuInviteWidget</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>MeetingID</source>
        <translation>会议号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RMessageTip</name>
    <message>
        <source>正在连接服务，请稍后尝试</source>
        <translation>正在连接服务，请稍后尝试</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RModeratorManageComponent</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>A conference cannot be locked in seminar mode</source>
        <translation>研讨会模式下无法锁定会议</translation>
    </message>
    <message>
        <source>Roll call, please hold on</source>
        <translation>正在点名，请稍候</translation>
    </message>
    <message>
        <source>Live link copied to clipboard</source>
        <translation>直播链接已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RModeratorManageMoreMenu</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Close call wait</source>
        <translation>关闭等候区</translation>
    </message>
    <message>
        <source>Open call wait</source>
        <translation>开启等候区</translation>
    </message>
    <message>
        <source>Stop live</source>
        <translation>停止直播</translation>
    </message>
    <message>
        <source>Start live</source>
        <translation>开始直播</translation>
    </message>
    <message>
        <source>Live has stopped.</source>
        <translation>直播已停止。</translation>
    </message>
    <message>
        <source>Unlock Meeting</source>
        <translation>解锁会议</translation>
    </message>
    <message>
        <source>Lock Meeting</source>
        <translation>锁定会议</translation>
    </message>
    <message>
        <source>The meeting has been unlocked</source>
        <translation>会议已解锁</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Recording is finished, please go to the background to view the meeting video</source>
        <translation>录制已结束，请到后台查看会议录像</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Allowed to enter</source>
        <translation>允许进入</translation>
    </message>
    <message>
        <source>Refused to enter</source>
        <translation>拒绝进入</translation>
    </message>
    <message>
        <source>After call waiting is turned off, all participants in the waiting area will:</source>
        <translation>关闭等候区后，等候区中的所有参会人将：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>After call waiting is enabled, new participants will enter the waiting area</source>
        <translation>开启等候区后，新入会的参会人将进入等候区</translation>
    </message>
    <message>
        <source>Conference recording is coming to an end, please click to confirm</source>
        <translation>会议录制即将结束，请点击确认</translation>
    </message>
    <message>
        <source>Conference recording is about to begin, please click to confirm</source>
        <translation>会议录制即将开始，请点击确认</translation>
    </message>
    <message>
        <source>After the conference opens Free Mode, all participants can adjust the video layout according to their own needs!</source>
        <translation>会议开启自由模式后，所有参会人可以根据自己的需要调整视频布局！</translation>
    </message>
    <message>
        <source>After Chairman mode is enabled, all participants&apos; video layout mode is the same as that of the moderator, and participants cannot change it! </source>
        <translation>开启主席模式后，所有参会人的视频布局与主持人相同，且参会人无法更改！</translation>
    </message>
    <message>
        <source>Please close the layout window before operating</source>
        <translation>请先关闭布局窗口再操作</translation>
    </message>
    <message>
        <source>The host has started recording the meeting. If you remain in the meeting, you agree to the recording</source>
        <translation>主持人已开始录制会议，如您继续留在会议中，即表示您同意录制</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>( %1s)</source>
        <translation>（%1s）</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelAttendeeItem</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>解除静音</source>
        <translation>解除静音</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>改名</translation>
    </message>
    <message>
        <source>选中视频</source>
        <translation>选中视频</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>拒绝</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>接入</source>
        <translation>接入</translation>
    </message>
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
        <source>[online]</source>
        <translation>[在线]</translation>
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
</context>
<context>
    <name>Zq::RDaveVOView::RPanelAttendeesManage</name>
    <message>
        <source>On Line</source>
        <translation>在线</translation>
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
        <source>Batch operation</source>
        <translation>批量操作</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>拒绝</translation>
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
        <source>standard terminal can not move to audience</source>
        <translation>标准终端不能移为观众</translation>
    </message>
    <message>
        <source>has</source>
        <translation>已将</translation>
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
        <translation>邀请</translation>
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
    <message>
        <source>has been added to the waiting area</source>
        <translation>已被移入等候区</translation>
    </message>
    <message>
        <source>rename</source>
        <translation>改名</translation>
    </message>
    <message>
        <source>Please enter a new display name here:</source>
        <translation>请在此输入新的显示名称：</translation>
    </message>
    <message>
        <source>please enter a nickname</source>
        <translation>请输入昵称</translation>
    </message>
    <message>
        <source>Attendee</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>观众</translation>
    </message>
    <message>
        <source>guest</source>
        <translation>嘉宾</translation>
    </message>
    <message>
        <source>attendee</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>All mute</source>
        <translation>全体静音</translation>
    </message>
    <message>
        <source>Check all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Refused to access</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>To allow access</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Complete an operation</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelLeaveMeeting</name>
    <message>
        <source>Please feedback information here:</source>
        <translation>请在此填写反馈信息：</translation>
    </message>
    <message>
        <source>Maybe we can not respond to your feedback immediately ,but the information provided by you will be very helpful to improve our service</source>
        <translation>我们可能无法立即回复您的反馈，但您提供的信息将对改进我们的服务非常有帮助</translation>
    </message>
    <message>
        <source>I want to give feedback</source>
        <translation>我要反馈</translation>
    </message>
    <message>
        <source>Leave the meeting</source>
        <translation>离开会议</translation>
    </message>
    <message>
        <source>Do you want to leave the meeting?</source>
        <translation>确定要离开会议吗？</translation>
    </message>
    <message>
        <source>Leave or end the meeting?</source>
        <translation>离开还是结束会议？</translation>
    </message>
    <message>
        <source>If you do not want to interrupt the meeting, please designate a moderator before you leave</source>
        <translation>如果您不想中断会议，请在离开前指定一个主持人</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The connection service is abnormal. Please try to join again or try again later</source>
        <translation>连接服务异常，请重新入会或稍后再试</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelMeetingShareSetting</name>
    <message>
        <source>Sharing agreement</source>
        <translation>共享协议</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>When the standard terminal used by users to watch the sharing effect is not good,</source>
        <translation>当用户使用标准终端观看共享效果不佳时，</translation>
    </message>
    <message>
        <source>after switching to the H.264 base line protocol,the bandwidth increases, and the sharing</source>
        <translation>切换到H.264 Baseline协议后，带宽增加，共享</translation>
    </message>
    <message>
        <source> effect improves.</source>
        <translation>效果提升。</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelRecvStreamInfo</name>
    <message>
        <source>Statistic_Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>统计信息</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>General</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video collection parameters</source>
        <translation>视频采集参数</translation>
    </message>
    <message>
        <source>resolution ratio:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Evaluation of bandwidth</source>
        <translation>带宽评估</translation>
    </message>
    <message>
        <source>Send Audio</source>
        <translation>发送音频</translation>
    </message>
    <message>
        <source>Recv Audio</source>
        <translation>接收音频</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Coder rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>Termination ID</source>
        <translation>终端ID</translation>
    </message>
    <message>
        <source>Send Video</source>
        <translation>发送视频</translation>
    </message>
    <message>
        <source>Recv Video</source>
        <translation>接收视频</translation>
    </message>
    <message>
        <source>Code rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Packet loss rate</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Min stream</source>
        <translation>小流</translation>
    </message>
    <message>
        <source>Mid stream</source>
        <translation>中流</translation>
    </message>
    <message>
        <source>Max stream</source>
        <translation>大流</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>collection type:</source>
        <translation>采集类型：</translation>
    </message>
    <message>
        <source>encoding type:</source>
        <translation>编码类型：</translation>
    </message>
    <message>
        <source>downlink bandwidth:</source>
        <translation>下行带宽：</translation>
    </message>
    <message>
        <source>uplink bandwidth:</source>
        <translation>上行带宽：</translation>
    </message>
    <message>
        <source>acquisition time:</source>
        <translation>采集时间：</translation>
    </message>
    <message>
        <source>frame rate:</source>
        <translation>帧率：</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RParticipantComponent</name>
    <message>
        <source>Participants</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>Meeting Link Copy</source>
        <translation>会议链接已复制</translation>
    </message>
    <message>
        <source>Participants have been muted</source>
        <translation>已全体静音</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPlayShareMedia</name>
    <message>
        <source>shareVideo</source>
        <translation>共享视频</translation>
    </message>
    <message>
        <source>share video</source>
        <translation>共享视频</translation>
    </message>
    <message>
        <source>already start loop</source>
        <translation>已开启循环播放</translation>
    </message>
    <message>
        <source>play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>already stop loop</source>
        <translation>已关闭循环播放</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RRealtimesubtitleComponent</name>
    <message>
        <source>CloseRealTimeSubTitle</source>
        <translation>关闭实时字幕</translation>
    </message>
    <message>
        <source>RealTimeSubTitle</source>
        <translation>实时字幕</translation>
    </message>
    <message>
        <source>The host has disabled attendees from turning on captions</source>
        <translation>主持人已禁止参会人开启字幕</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RRecordComponent</name>
    <message>
        <source>Cloud Record</source>
        <translation>云录制</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>( %1s)</source>
        <translation>（%1s）</translation>
    </message>
    <message>
        <source>The host has started recording the meeting. If you remain in the meeting, you agree to the recording</source>
        <translation>主持人已开始录制会议，如您继续留在会议中，即表示您同意录制</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RRoundedToolTip</name>
    <message>
        <source>正在连接服务…</source>
        <translation>正在连接服务…</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RRtcRenderWidget</name>
    <message>
        <source>Auxiliary screen</source>
        <translation>辅屏</translation>
    </message>
    <message>
        <source>Auxiliary screen2</source>
        <translation>辅屏2</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RShareComponent</name>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>The moderator has banned participants from sharing</source>
        <translation>主持人已禁止参会人共享</translation>
    </message>
    <message>
        <source>Roll call, please hold on</source>
        <translation>正在点名，请稍候</translation>
    </message>
    <message>
        <source>The screen to share is not available</source>
        <translation>要共享的屏幕不可用</translation>
    </message>
    <message>
        <source>The video source resolution is too low, please replace it</source>
        <translation>视频源分辨率过低，请更换</translation>
    </message>
    <message>
        <source>The shared application exits and the sharing fails</source>
        <translation>共享的应用已退出，共享失败</translation>
    </message>
    <message>
        <source>this file no video data</source>
        <translation>该文件没有视频数据</translation>
    </message>
    <message>
        <source>this file no audio data</source>
        <translation>该文件没有音频数据</translation>
    </message>
    <message>
        <source>open file failed</source>
        <translation>打开文件失败</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancle</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>shareVideo</source>
        <translation>共享视频</translation>
    </message>
    <message>
        <source>no output Audio device, share over</source>
        <translation>没有音频输出设备，共享结束</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RShareMarkController</name>
    <message>
        <source>The sharing party has revoked the annotation permission</source>
        <translation>共享方已收回标注权限</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RSignComponent</name>
    <message>
        <source>sign</source>
        <translation>签到</translation>
    </message>
    <message>
        <source>Inviting you to sign in</source>
        <translation>邀请您签到</translation>
    </message>
    <message>
        <source>ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Go sign in</source>
        <translation>去签到</translation>
    </message>
    <message>
        <source>The host has finished signing in</source>
        <translation>主持人已结束签到</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RSmallVideoWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Statement:</source>
        <translation>正在讲话：</translation>
    </message>
    <message>
        <source>show thumbnail</source>
        <translation>显示缩略图</translation>
    </message>
    <message>
        <source>Hide video</source>
        <translation>隐藏视频</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RStaticspageComponent</name>
    <message>
        <source>statistical information</source>
        <translation>统计信息</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RTitleBarWidget</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>已锁定</translation>
    </message>
    <message>
        <source>Living</source>
        <translation>直播中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制中</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>已加密</translation>
    </message>
    <message>
        <source>neterror</source>
        <translation>网络异常</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RTransitionWidget</name>
    <message>
        <source>TransitionWidget</source>
        <translation>入会</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>正在加入会议...</source>
        <translation>正在加入会议...</translation>
    </message>
    <message>
        <source>Joining the &quot;</source>
        <translation>正在加入“</translation>
    </message>
    <message>
        <source>&quot; meeting...</source>
        <translation>”会议...</translation>
    </message>
    <message>
        <source>正在取消入会...</source>
        <translation>正在取消入会...</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoComponent</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoCtrPTZWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoDeviceMenu</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>VideoList</source>
        <translation>视频设备列表</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVoteComponent</name>
    <message>
        <source>Vote</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>The host has launched a poll</source>
        <translation>主持人发起了投票</translation>
    </message>
    <message>
        <source>The host has ended a poll</source>
        <translation>主持人结束了投票</translation>
    </message>
    <message>
        <source>The host has deleted a poll</source>
        <translation>主持人删除了投票</translation>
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
    <name>Zq::RDaveVOView::SystemSettingRTipDialog</name>
    <message>
        <source>Dialog</source>
        <translation>提示</translation>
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
<context>
    <name>changeLayoutPage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Automatic screen</source>
        <translation>自动分屏</translation>
    </message>
    <message>
        <source>Speaker mode</source>
        <translation>演讲者模式</translation>
    </message>
    <message>
        <source>One screen</source>
        <translation>一分屏</translation>
    </message>
    <message>
        <source>Two screen</source>
        <translation>二分屏</translation>
    </message>
    <message>
        <source>Three screen</source>
        <translation>三分屏</translation>
    </message>
    <message>
        <source>Four screen</source>
        <translation>四分屏</translation>
    </message>
    <message>
        <source>Five screen</source>
        <translation>五分屏</translation>
    </message>
    <message>
        <source>Six screen</source>
        <translation>六分屏</translation>
    </message>
    <message>
        <source>Seven screen</source>
        <translation>七分屏</translation>
    </message>
    <message>
        <source>Eight screen</source>
        <translation>八分屏</translation>
    </message>
    <message>
        <source>Nine screen</source>
        <translation>九分屏</translation>
    </message>
    <message>
        <source>Ten screen</source>
        <translation>十分屏</translation>
    </message>
    <message>
        <source>twelve screen</source>
        <translation>十二分屏</translation>
    </message>
    <message>
        <source>thirteen screen</source>
        <translation>十三分屏</translation>
    </message>
    <message>
        <source>Sixteen screen</source>
        <translation>十六分屏</translation>
    </message>
</context>
</TS>
