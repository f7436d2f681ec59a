<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Mostrel::MostrelWgt</name>
    <message>
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
    <message>
        <source>Is inviting you to attend the meeting ...</source>
        <translation>正在邀请您参加会议...</translation>
    </message>
    <message>
        <source>MostrelWgt</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>某人</translation>
    </message>
    <message>
        <source>正在邀请您视频会议</source>
        <translation>正在邀请您视频会议</translation>
    </message>
</context>
</TS>
