<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ZorbaniLeftWidget</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>max num 999</source>
        <translation>最多可选 999 人</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ZorbaniRightWidget</name>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Participants have been Add</source>
        <translation>已添加参会人</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
</context>
<context>
    <name>ZorbaniWindow</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Terminal have been Add</source>
        <translation>已添加会议室</translation>
    </message>
    <message>
        <source>Terminal Add</source>
        <translation>添加会议室</translation>
    </message>
    <message>
        <source>Add Participant</source>
        <translation>添加参会人</translation>
    </message>
    <message>
        <source>Add Terminal</source>
        <translation>添加会议室</translation>
    </message>
    <message>
        <source>Address Book Invitation</source>
        <translation>通讯录邀请</translation>
    </message>
    <message>
        <source>Conference room system</source>
        <translation>会议室系统</translation>
    </message>
    <message>
        <source>Participants have been Add</source>
        <translation>已添加参会人</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>are you sure to share record</source>
        <translation>确定分享录制吗</translation>
    </message>
    <message>
        <source>短信通知</source>
        <translation>短信通知</translation>
    </message>
    <message>
        <source>邮件通知</source>
        <translation>邮件通知</translation>
    </message>
    <message>
        <source>程序内通知</source>
        <translation>程序内通知</translation>
    </message>
</context>
<context>
    <name>rPanelAttendinvitewgt</name>
    <message>
        <source>Select Invite Way</source>
        <translation>选择邀请方式</translation>
    </message>
    <message>
        <source>Call in App</source>
        <translation>应用内呼叫</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Email Invite</source>
        <translation>邮件邀请</translation>
    </message>
    <message>
        <source>Message Invite</source>
        <translation>短信邀请</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
</context>
</TS>
