<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>Mostrel::MostrelWgt</name>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Is inviting you to attend the meeting ...</source>
        <translation>Is inviting you to attend the meeting ...</translation>
    </message>
    <message>
        <source>MostrelWgt</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Someone</translation>
    </message>
    <message>
        <source>正在邀请您视频会议</source>
        <translation>Is inviting you to a video meeting</translation>
    </message>
</context>
</TS>
