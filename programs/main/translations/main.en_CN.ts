<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>MainManager</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Link membership failed!</source>
        <translation>Link membership failed!</translation>
    </message>
    <message>
        <source>Failed to join the command line!</source>
        <translation>Failed to join the command line!</translation>
    </message>
    <message>
        <source>Format error!</source>
        <translation>Format error!</translation>
    </message>
    <message>
        <source>Login failed, format error!</source>
        <translation>Login failed, format error!</translation>
    </message>
    <message>
        <source>Currently in a meeting, please try after leaving the meeting</source>
        <translation>Currently in a meeting, please try after leaving the meeting</translation>
    </message>
    <message>
        <source>Login failed. The server address is empty!</source>
        <translation>Login failed. The server address is empty!</translation>
    </message>
    <message>
        <source>Membership failed, format error!</source>
        <translation>Membership failed, format error!</translation>
    </message>
    <message>
        <source>The server address is inconsistent, unable to join</source>
        <translation>The server address is inconsistent, unable to join</translation>
    </message>
    <message>
        <source>Unable to join, please exit the account and try again</source>
        <translation>Unable to join, please exit the account and try again</translation>
    </message>
    <message>
        <source>Inconsistent server information, membership failed!</source>
        <translation>Inconsistent server information, membership failed!</translation>
    </message>
    <message>
        <source>Already in this meeting</source>
        <translation>Already in this meeting</translation>
    </message>
    <message>
        <source>The server address is inconsistent, and the account information is not carried, so you cannot join the membership</source>
        <translation>The server address is inconsistent, and the account information is not carried, so you cannot join the membership</translation>
    </message>
    <message>
        <source>Link membership failed</source>
        <translation>Link membership failed</translation>
    </message>
    <message>
        <source>Failed to join the command line</source>
        <translation>Failed to join the command line</translation>
    </message>
    <message>
        <source>Do you want to make a meeting jump?</source>
        <translation>Do you want to make a meeting jump?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Single sign on failure</source>
        <translation>Single sign on failure</translation>
    </message>
</context>
<context>
    <name>RCrashNotice</name>
    <message>
        <source>应用程序崩溃,对于发生的错误，表示诚挚的歉意</source>
        <translation>The application crashed. We sincerely apologise for the error</translation>
    </message>
    <message>
        <source>错误代码：%1 
 错误地址：%2</source>
        <translation>Error code: %1 
 Error address: %2</translation>
    </message>
</context>
<context>
    <name>RDaveVOClientTransform</name>
    <message>
        <source>通信录数据未下载，需下载后使用</source>
        <translation>The address book has not been downloaded; download it before use</translation>
    </message>
    <message>
        <source>通讯录数据下载中，请稍后再试 </source>
        <translation>The address book is downloading, please try again later </translation>
    </message>
    <message>
        <source>数据加载中，请稍后 </source>
        <translation>Loading data, please wait </translation>
    </message>
</context>
<context>
    <name>RMeetingCrashNotice</name>
    <message>
        <source>Meeting ended</source>
        <translation>Meeting ended</translation>
    </message>
    <message>
        <source>Join again</source>
        <translation>Join again</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The meeting ended unexpectedly. Join it again?</source>
        <translation>The meeting ended unexpectedly. Join it again?</translation>
    </message>
    <message>
        <source>The meeting %1 ended unexpectedly. Join it again?</source>
        <translation>The meeting %1 ended unexpectedly. Join it again?</translation>
    </message>
</context>
</TS>
