<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainManager</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Link membership failed!</source>
        <translation>链接入会失败！</translation>
    </message>
    <message>
        <source>Failed to join the command line!</source>
        <translation>命令行入会失败！</translation>
    </message>
    <message>
        <source>Format error!</source>
        <translation>格式错误！</translation>
    </message>
    <message>
        <source>Login failed, format error!</source>
        <translation>登录失败，格式错误！</translation>
    </message>
    <message>
        <source>Currently in a meeting, please try after leaving the meeting</source>
        <translation>当前正在会议中，请离开会议后再试</translation>
    </message>
    <message>
        <source>Login failed. The server address is empty!</source>
        <translation>登录失败，服务器地址为空！</translation>
    </message>
    <message>
        <source>Membership failed, format error!</source>
        <translation>入会失败，格式错误！</translation>
    </message>
    <message>
        <source>The server address is inconsistent, unable to join</source>
        <translation>服务器地址不一致，无法入会</translation>
    </message>
    <message>
        <source>Unable to join, please exit the account and try again</source>
        <translation>无法入会，请退出账号后重试</translation>
    </message>
    <message>
        <source>Inconsistent server information, membership failed!</source>
        <translation>服务器信息不一致，入会失败！</translation>
    </message>
    <message>
        <source>Already in this meeting</source>
        <translation>已在该会议中</translation>
    </message>
    <message>
        <source>The server address is inconsistent, and the account information is not carried, so you cannot join the membership</source>
        <translation>服务器地址不一致，且未携带账号信息，无法入会</translation>
    </message>
    <message>
        <source>Link membership failed</source>
        <translation>链接入会失败</translation>
    </message>
    <message>
        <source>Failed to join the command line</source>
        <translation>命令行入会失败</translation>
    </message>
    <message>
        <source>Do you want to make a meeting jump?</source>
        <translation>是否跳转到该会议？</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Single sign on failure</source>
        <translation>单点登录失败</translation>
    </message>
</context>
<context>
    <name>RCrashNotice</name>
    <message>
        <source>应用程序崩溃,对于发生的错误，表示诚挚的歉意</source>
        <translation>应用程序崩溃,对于发生的错误，表示诚挚的歉意</translation>
    </message>
    <message>
        <source>错误代码：%1 
 错误地址：%2</source>
        <translation>错误代码：%1 
 错误地址：%2</translation>
    </message>
</context>
<context>
    <name>RDaveVOClientTransform</name>
    <message>
        <source>通信录数据未下载，需下载后使用</source>
        <translation>通信录数据未下载，需下载后使用</translation>
    </message>
    <message>
        <source>通讯录数据下载中，请稍后再试 </source>
        <translation>通讯录数据下载中，请稍后再试 </translation>
    </message>
    <message>
        <source>数据加载中，请稍后 </source>
        <translation>数据加载中，请稍后 </translation>
    </message>
</context>
<context>
    <name>RMeetingCrashNotice</name>
    <message>
        <source>Meeting ended</source>
        <translation>会议已结束</translation>
    </message>
    <message>
        <source>Join again</source>
        <translation>重新加入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The meeting ended unexpectedly. Join it again?</source>
        <translation>会议意外结束。要重新加入吗？</translation>
    </message>
    <message>
        <source>The meeting %1 ended unexpectedly. Join it again?</source>
        <translation>会议 %1 意外结束。要重新加入吗？</translation>
    </message>
</context>
</TS>
