<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Pelmark::ClipBoardMananger</name>
    <message>
        <source>meeting info</source>
        <translation>会议信息</translation>
    </message>
    <message>
        <source>预约会议成功</source>
        <translation>预约会议成功</translation>
    </message>
    <message>
        <source>复制到剪切板</source>
        <translation>复制到剪切板</translation>
    </message>
</context>
<context>
    <name>Pelmark::ConcurrentListWgt</name>
    <message>
        <source>I Know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>available concurrency</source>
        <translation>可用并发数</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>EndTime</source>
        <translation>结束时间</translation>
    </message>
</context>
<context>
    <name>Pelmark::CustomTimescrollBase</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Pelmark::DeleteMeetWidget</name>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Detele Meet</source>
        <translation>删除会议</translation>
    </message>
    <message>
        <source>confirm delete</source>
        <translation>确认删除</translation>
    </message>
</context>
<context>
    <name>Pelmark::JoinMeetingPage</name>
    <message>
        <source>join meeting</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>return meeting</source>
        <translation>返回会议</translation>
    </message>
    <message>
        <source>Please enter the conference number</source>
        <translation>请输入会议号</translation>
    </message>
    <message>
        <source>Mute on joining</source>
        <translation>入会静音</translation>
    </message>
    <message>
        <source>Membership turns off the camera</source>
        <translation>入会关闭摄像头</translation>
    </message>
    <message>
        <source>Disconnect Audio</source>
        <translation>断开音频设备</translation>
    </message>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Warm prompt</source>
        <translation>温馨提示</translation>
    </message>
    <message>
        <source>The audio device is disconnected, and you will not be able to speak or hear the in-meeting sound. If necessary, you can manually connect the audio in the meeting to recover.</source>
        <translation>断开音频设备后，您将无法发言，也听不到会中声音。如有需要，可在会中手动连接音频恢复。</translation>
    </message>
</context>
<context>
    <name>Pelmark::ListWidget</name>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetDetialPage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>无</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>host man</source>
        <translation>主持人</translation>
    </message>
    <message>
        <source>meet type</source>
        <translation>会议类型</translation>
    </message>
    <message>
        <source>ASR</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Meeting duration</source>
        <translation>会议时长</translation>
    </message>
    <message>
        <source>Repetition frequency</source>
        <translation>重复频率</translation>
    </message>
    <message>
        <source>End with date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Meeting attribute</source>
        <translation>会议属性</translation>
    </message>
    <message>
        <source>Set the meeting password</source>
        <translation>设置会议密码</translation>
    </message>
    <message>
        <source>Set the moderator password</source>
        <translation>设置主持人密码</translation>
    </message>
    <message>
        <source>Automatically mute after joining</source>
        <translation>入会自动静音</translation>
    </message>
    <message>
        <source>Automatically close the video after joining the conference</source>
        <translation>入会自动关闭摄像头</translation>
    </message>
    <message>
        <source>Automatic recording after the meeting is turned on</source>
        <translation>会议开始后自动录制</translation>
    </message>
    <message>
        <source>Conference security mode</source>
        <translation>会议安全模式</translation>
    </message>
    <message>
        <source>SM4 encryption</source>
        <translation>SM4加密</translation>
    </message>
    <message>
        <source>AES128 encryption</source>
        <translation>AES128加密</translation>
    </message>
    <message>
        <source>Turn on call waiting</source>
        <translation>开启等候室</translation>
    </message>
    <message>
        <source>Only the host enters the meeting</source>
        <translation>仅主持人可开启会议</translation>
    </message>
    <message>
        <source>Display Share Watermark</source>
        <translation>显示共享水印</translation>
    </message>
    <message>
        <source>Display Share WaterMark</source>
        <translation>显示共享水印</translation>
    </message>
    <message>
        <source>record definition</source>
        <translation>录制清晰度</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>join meet</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>Conference terminal</source>
        <translation>会议终端</translation>
    </message>
    <message>
        <source>Conference terminal(</source>
        <translation>会议终端(</translation>
    </message>
    <message>
        <source>participant</source>
        <translation>参会人</translation>
    </message>
    <message>
        <source>participant(</source>
        <translation>参会人(</translation>
    </message>
    <message>
        <source>No conference terminal selected yet</source>
        <translation>暂未选择会议终端</translation>
    </message>
    <message>
        <source>Have not chosen participants yet</source>
        <translation>暂未选择参会人</translation>
    </message>
    <message>
        <source>method to informe</source>
        <translation>通知方式</translation>
    </message>
    <message>
        <source>SMS notification</source>
        <translation>短信通知</translation>
    </message>
    <message>
        <source>E-mail notification</source>
        <translation>邮件通知</translation>
    </message>
    <message>
        <source>  Permanent meeting</source>
        <translation>  永久会议</translation>
    </message>
    <message>
        <source>  One-time meeting</source>
        <translation>  单次会议</translation>
    </message>
    <message>
        <source>Periodicity meeting</source>
        <translation>周期会议</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every working day</source>
        <translation>每个工作日</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>day</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetListHistoryItem</name>
    <message>
        <source>period</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>MeetingId  </source>
        <translation>会议号  </translation>
    </message>
    <message>
        <source>Host  </source>
        <translation>主持人  </translation>
    </message>
    <message>
        <source>Has started</source>
        <translation>已开始</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Start time </source>
        <translation>开始时间 </translation>
    </message>
    <message>
        <source>MoreBtn</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Join Meeting  </source>
        <translation>加入会议</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetListWidget</name>
    <message>
        <source>loading,Please later...</source>
        <translation>加载中，请稍候…</translation>
    </message>
    <message>
        <source>Meet List(</source>
        <translation>会议列表(</translation>
    </message>
    <message>
        <source>I arranged(</source>
        <translation>我预约的(</translation>
    </message>
    <message>
        <source>You are already in the meeting</source>
        <translation>您已在会议中</translation>
    </message>
    <message>
        <source>Share link copied</source>
        <translation>分享链接已复制</translation>
    </message>
    <message>
        <source>Click the link to join the meeting</source>
        <translation>点击链接入会</translation>
    </message>
    <message>
        <source>Intranet membership address</source>
        <translation>内网入会地址</translation>
    </message>
    <message>
        <source>Agent enrollment address</source>
        <translation>代理入会地址</translation>
    </message>
    <message>
        <source>The share link could not be made: the service address is unknown</source>
        <translation>无法生成分享链接：服务地址未知</translation>
    </message>
    <message>
        <source>meetlist EditLeave</source>
        <translation>离开编辑</translation>
    </message>
    <message>
        <source>The meeting information has not been saved. Do you confirm leaving?</source>
        <translation>会议信息尚未保存，确认离开吗？</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetingHistoryDetialPage</name>
    <message>
        <source>会议详情</source>
        <translation>会议详情</translation>
    </message>
    <message>
        <source>meet detial</source>
        <translation>会议详情</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetingHistoryWidget</name>
    <message>
        <source>Meeting history</source>
        <translation>历史会议</translation>
    </message>
    <message>
        <source>No minutes yet</source>
        <translation>暂无会议记录</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetingPageHead</name>
    <message>
        <source>return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetingWidget</name>
    <message>
        <source>Address book data is not downloaded, you need to download before use</source>
        <translation>通讯录数据未下载，需要下载后才能使用</translation>
    </message>
    <message>
        <source>Address book data downloading, please try again later</source>
        <translation>通讯录数据正在下载，请稍后再试</translation>
    </message>
    <message>
        <source>Data loading, please try again later</source>
        <translation>数据加载中，请稍后再试</translation>
    </message>
    <message>
        <source>join meeting</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>start meeting</source>
        <translation>发起会议</translation>
    </message>
    <message>
        <source>Schedult meeting</source>
        <translation>预约会议</translation>
    </message>
    <message>
        <source>meet list</source>
        <translation>会议列表</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>meeting</source>
        <translation>的会议</translation>
    </message>
    <message>
        <source>Server connection exception</source>
        <translation>服务器连接异常</translation>
    </message>
    <message>
        <source>Enter meeting failed</source>
        <translation>入会失败</translation>
    </message>
    <message>
        <source>The meeting does not exist</source>
        <translation>会议不存在</translation>
    </message>
    <message>
        <source>Wrong meeting password</source>
        <translation>会议密码错误</translation>
    </message>
    <message>
        <source>The login has expired, please log in again</source>
        <translation>登录已失效，请重新登录</translation>
    </message>
    <message>
        <source>MessageNotice</source>
        <translation>短信通知</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every working day</source>
        <translation>每个工作日</translation>
    </message>
    <message>
        <source>EmailNotice</source>
        <translation>邮件通知</translation>
    </message>
    <message>
        <source>delete successed</source>
        <translation>删除成功</translation>
    </message>
    <message>
        <source>invite info has copy</source>
        <translation>邀请信息已复制</translation>
    </message>
    <message>
        <source>create sucessed</source>
        <translation>预约成功</translation>
    </message>
    <message>
        <source>create failed</source>
        <translation>预约失败</translation>
    </message>
    <message>
        <source>update sucess</source>
        <translation>修改成功</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>修改失败</translation>
    </message>
    <message>
        <source>Get Meet detial failed</source>
        <translation>获取会议详情失败</translation>
    </message>
    <message>
        <source>The meeting has started and cannot be modified</source>
        <translation>会议已开始，不能修改</translation>
    </message>
</context>
<context>
    <name>Pelmark::NoMeetListHistoyPage</name>
    <message>
        <source>Conference list is empty</source>
        <translation>会议列表为空</translation>
    </message>
</context>
<context>
    <name>Pelmark::ParticipantClickedWgt</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Pelmark::PelmarkTitleBarWidget</name>
    <message>
        <source>PelmarkTitleBarWidget</source>
        <translation>会议页面标题栏</translation>
    </message>
</context>
<context>
    <name>Pelmark::QCustomCalendarTimeWidget</name>
    <message>
        <source>1month</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>2month</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>3month</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>4month</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>5month</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>6month</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>7month</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>8month</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>9month</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>10month</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>11month</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>12month</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>%1  %2year</source>
        <translation>%1  %2年</translation>
    </message>
</context>
<context>
    <name>Pelmark::ScheduMeetingParticipantWgt</name>
    <message>
        <source>Clean</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>Pelmark::ScheduleMeeting</name>
    <message>
        <source>Conference terminal</source>
        <translation>会议终端</translation>
    </message>
    <message>
        <source>Leave the meeting page</source>
        <translation>离开页面</translation>
    </message>
    <message>
        <source>The current content will not be saved after leaving. Are you sure to leave?</source>
        <translation>离开后当前内容将不会保存，确定离开吗？</translation>
    </message>
    <message>
        <source>ScheduleMeeting</source>
        <translation>预约会议</translation>
    </message>
    <message>
        <source>MeetingTheme</source>
        <translation>会议主题</translation>
    </message>
    <message>
        <source>Please inpute meeting Theme</source>
        <translation>请输入会议主题</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>会议时长</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Meeting password</source>
        <translation>会议密码</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>参会人</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>预约</translation>
    </message>
    <message>
        <source>Edit meeting</source>
        <translation>编辑会议</translation>
    </message>
    <message>
        <source>The meeting should not start later than the current time</source>
        <translation>会议开始时间不能早于当前时间</translation>
    </message>
    <message>
        <source>The start time must be earlier than the end time</source>
        <translation>开始时间必须早于结束时间</translation>
    </message>
    <message>
        <source>Please input meeting password</source>
        <translation>请输入会议密码</translation>
    </message>
    <message>
        <source>MeetType</source>
        <translation>会议类型</translation>
    </message>
    <message>
        <source>MeetingID</source>
        <translation>会议号</translation>
    </message>
    <message>
        <source>Please input meeting ID</source>
        <translation>请输入会议号</translation>
    </message>
    <message>
        <source>Using RandomMeetingNum</source>
        <translation>使用随机会议号</translation>
    </message>
    <message>
        <source>ASR</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>MeetMode</source>
        <translation>会议模式</translation>
    </message>
    <message>
        <source>Permanent meeting</source>
        <translation>永久会议</translation>
    </message>
    <message>
        <source>One time meeting</source>
        <translation>单次会议</translation>
    </message>
    <message>
        <source>Periodicity meeting</source>
        <translation>周期会议</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Seminar mode</source>
        <translation>研讨会模式</translation>
    </message>
    <message>
        <source>RepeatRate</source>
        <translation>重复频率</translation>
    </message>
    <message>
        <source>EndAtTime</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Up to 90 days</source>
        <translation>最多90天，截止到</translation>
    </message>
    <message>
        <source>i know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every working day</source>
        <translation>每个工作日</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>attendee</source>
        <translation>参会人数</translation>
    </message>
    <message>
        <source>guest</source>
        <translation>嘉宾人数</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>观众人数</translation>
    </message>
    <message>
        <source>details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>NoticeType</source>
        <translation>通知方式</translation>
    </message>
    <message>
        <source>current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>first</source>
        <translation>首次</translation>
    </message>
    <message>
        <source>One time meet</source>
        <translation>单次会议</translation>
    </message>
    <message>
        <source>Periodicity meet</source>
        <translation>周期会议</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>available concurrency</source>
        <translation>可用并发数</translation>
    </message>
    <message>
        <source>Please enter 4-6 digits host password</source>
        <translation>请输入4-6位主持人密码</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>saves the changes of a scheduled meeting</comment>
        <translation>保存修改</translation>
    </message>
    <message>
        <source>Please enter 4-6 digits meeting password</source>
        <translation>请输入4-6位会议密码</translation>
    </message>
</context>
<context>
    <name>Pelmark::ScheduleMeetingAttribute</name>
    <message>
        <source>Conference attribute</source>
        <translation>会议属性</translation>
    </message>
    <message>
        <source>Set the host password</source>
        <translation>设置主持人密码</translation>
    </message>
    <message>
        <source>Please enter 4-6 digits host password</source>
        <translation>请输入4-6位主持人密码</translation>
    </message>
    <message>
        <source>The meeting is automatically muted</source>
        <translation>入会自动静音</translation>
    </message>
    <message>
        <source>Membership automatically turns off the camera</source>
        <translation>入会自动关闭摄像头</translation>
    </message>
    <message>
        <source>Automatic recording after the meeting is turned on</source>
        <translation>会议开始后自动录制</translation>
    </message>
    <message>
        <source>record definition</source>
        <translation>录制清晰度</translation>
    </message>
    <message>
        <source>720</source>
        <translation>720P</translation>
    </message>
    <message>
        <source>1080</source>
        <translation>1080P</translation>
    </message>
    <message>
        <source>Conference security mode</source>
        <translation>会议安全模式</translation>
    </message>
    <message>
        <source>SM4 encryption</source>
        <translation>SM4加密</translation>
    </message>
    <message>
        <source>AES128 encryption</source>
        <translation>AES128加密</translation>
    </message>
    <message>
        <source>Only the moderator can start a meeting</source>
        <translation>仅主持人可开启会议</translation>
    </message>
    <message>
        <source>Display Share Watermark</source>
        <translation>显示共享水印</translation>
    </message>
    <message>
        <source>Turn on the call waiting function</source>
        <translation>开启等候室功能</translation>
    </message>
    <message>
        <source>advanced option</source>
        <translation>高级选项</translation>
    </message>
</context>
<context>
    <name>Pelmark::StartMeetingPage</name>
    <message>
        <source>start meeting</source>
        <translation>发起会议</translation>
    </message>
    <message>
        <source>return meeting</source>
        <translation>返回会议</translation>
    </message>
    <message>
        <source>My exclusive conference number</source>
        <translation>我的专属会议号</translation>
    </message>
    <message>
        <source>No dedicated conference number is specified. The system will assign it to you randomly;</source>
        <translation>未指定专属会议号，系统将为您随机分配；</translation>
    </message>
    <message>
        <source>Personal Information Settings</source>
        <translation>个人信息设置</translation>
    </message>
    <message>
        <source>Mute on joining</source>
        <translation>入会静音</translation>
    </message>
    <message>
        <source>Membership turns off the camera</source>
        <translation>入会关闭摄像头</translation>
    </message>
    <message>
        <source>(If you need to specify, please switch to</source>
        <translation>(如需指定,请转至</translation>
    </message>
    <message>
        <source>Specify)</source>
        <translation>进行指定)</translation>
    </message>
</context>
<context>
    <name>Pelmark::scheduleMeetingClickedWgt</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
</TS>
