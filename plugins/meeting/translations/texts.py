# Source texts of the meeting page and their English and Chinese wording;
# writes meeting.en_CN.ts and meeting.zh_CN.ts (run: python3 texts.py).
T = {
 "Pelmark::MeetingWidget": [
  ("join meeting", "Join Meeting", "加入会议"),
  ("start meeting", "Start Meeting", "发起会议"),
  ("Schedult meeting", "Schedule Meeting", "预约会议"),
  ("meet list", "Meeting List", "会议列表"),
  ("Search", "Search", "搜索"),
  ("meeting", "'s meeting", "的会议"),
  ("Server connection exception", "Server connection exception", "服务器连接异常"),
  ("Enter meeting failed", "Failed to join the meeting", "入会失败"),
  ("delete successed", "Meeting deleted", "删除成功"),
  ("delete failed", "The meeting could not be deleted", "删除失败"),
  ("invite info has copy", "Invitation copied", "邀请信息已复制"),
  ("create sucessed", "Meeting scheduled", "预约成功"),
  ("create failed", "The meeting could not be scheduled", "预约失败"),
 ],
 "Pelmark::JoinMeetingPage": [
  ("join meeting", "Join Meeting", "加入会议"),
  ("return meeting", "Return to Meeting", "返回会议"),
  ("Please enter the conference number", "Enter the meeting number", "请输入会议号"),
  ("Mute on joining", "Mute on joining", "入会静音"),
  ("Membership turns off the camera", "Camera off on joining", "入会关闭摄像头"),
  ("Disconnect Audio", "Disconnect audio", "断开音频设备"),
  ("meeting password", "Meeting password", "会议密码"),
  ("Please input meeting password", "Enter the meeting password", "请输入会议密码"),
  ("Confirm", "Confirm", "确定"),
  ("Warm prompt", "Note", "温馨提示"),
  ("The audio device is disconnected, and you will not be able to speak or hear the in-meeting sound. If necessary, you can manually connect the audio in the meeting to recover.",
   "With the audio devices disconnected you can neither speak nor hear the meeting. You can connect the audio again from inside the meeting.",
   "断开音频设备后，您将无法发言，也听不到会中声音。如有需要，可在会中手动连接音频恢复。"),
 ],
 "Pelmark::StartMeetingPage": [
  ("start meeting", "Start Meeting", "发起会议"),
  ("return meeting", "Return to Meeting", "返回会议"),
  ("My exclusive conference number", "My personal meeting number", "我的专属会议号"),
  ("No dedicated conference number is specified. The system will assign it to you randomly;",
   "No personal meeting number is set; the system assigns one at random.",
   "未指定专属会议号，系统将为您随机分配；"),
  ("Personal Information Settings", "Personal information settings", "个人信息设置"),
  ("Mute on joining", "Mute on joining", "入会静音"),
  ("Membership turns off the camera", "Camera off on joining", "入会关闭摄像头"),
 ],
 "Pelmark::MeetListWidget": [
  ("meet list", "Meeting List", "会议列表"),
  ("Conference list is empty", "No meetings scheduled", "会议列表为空"),
  ("loading,Please later...", "Loading, please wait…", "加载中，请稍候…"),
  ("< Back", "< Back", "< 返回"),
  ("join meeting", "Join", "加入会议"),
  ("join", "Join", "加入"),
  ("Details", "Details", "详情"),
  ("Delete", "Delete", "删除"),
  ("Meet List(", "All meetings (", "会议列表("),
  ("I arranged(", "Scheduled by me (", "我预约的("),
  ("Meeting number: ", "Meeting number: ", "会议号："),
  ("Time: ", "Time: ", "时间："),
  ("Host: ", "Host: ", "主持人："),
  ("Password: ", "Password: ", "密码："),
  ("none", "none", "无"),
  ("set", "set", "已设置"),
  ("You are already in the meeting", "You are already in a meeting", "您已在会议中"),
  ("Delete meeting", "Delete meeting", "删除会议"),
  ("Do you want to delete the meeting \"%1\"?", "Delete the meeting \"%1\"?", "确定删除会议“%1”吗？"),
 ],
 "Pelmark::MeetingHistoryWidget": [
  ("Meeting history", "Recent meetings", "历史会议"),
  ("No minutes yet", "No meetings joined yet", "暂无会议记录"),
  ("Duration", "Duration", "时长"),
  ("hour", " h ", "小时"),
  ("Minute", " min", "分钟"),
 ],
 "Pelmark::ScheduleMeeting": [
  ("Schedult meeting", "Schedule Meeting", "预约会议"),
  ("Subject", "Subject", "会议主题"),
  ("Please inpute meeting Theme", "Enter the meeting subject", "请输入会议主题"),
  ("Start time", "Start time", "开始时间"),
  ("Duration", "Duration", "会议时长"),
  ("hour", "h", "小时"),
  ("minute", "min", "分钟"),
  ("Meeting password", "Meeting password", "会议密码"),
  ("Password for joining", "Password for joining", "入会密码"),
  ("Participant", "Participants", "参会人"),
  ("Add", "Add", "添加"),
  ("Participants can be invited from the contacts once they are available; the meeting is scheduled without them.",
   "Inviting participants from the contacts is not available yet; the meeting is scheduled without them.",
   "暂不支持从通讯录邀请参会人，会议将不带参会人预约。"),
  ("Commit", "Schedule", "预约"),
  ("The meeting information has not been saved. Do you confirm leaving?",
   "The meeting has not been saved. Leave anyway?", "会议信息尚未保存，确认离开吗？"),
  ("The meeting should not start later than the current time", "The meeting must start later than now", "会议开始时间不能早于当前时间"),
  ("The start time must be earlier than the end time", "The meeting must end after it starts", "开始时间必须早于结束时间"),
  ("Please input meeting password", "Enter the meeting password", "请输入会议密码"),
 ],
}
from xml.sax.saxutils import escape
for lang, col in (("en_CN", 1), ("zh_CN", 2)):
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
           '<TS version="2.1" language="%s">' % lang.replace("_CN", "_US" if lang.startswith("en") else "_CN")]
    for ctx, rows in T.items():
        out.append("<context>\n    <name>%s</name>" % ctx)
        for r in rows:
            out.append("    <message>\n        <source>%s</source>\n        <translation>%s</translation>\n    </message>"
                       % (escape(r[0], {'"': "&quot;"}), escape(r[col], {'"': "&quot;"})))
        out.append("</context>")
    out.append("</TS>")
    open("meeting.%s.ts" % lang, "w", encoding="utf-8").write("\n".join(out) + "\n")
