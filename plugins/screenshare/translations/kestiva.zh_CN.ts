<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Kestiva::RScreenSharingDialog</name>
    <message>
        <source>sharemeeting</source>
        <translation>投屏</translation>
    </message>
    <message>
        <source>shareRecorder</source>
        <translation>投屏记录</translation>
    </message>
    <message>
        <source>No Share Recorders</source>
        <translation>暂无投屏记录</translation>
    </message>
    <message>
        <source>Screen Share</source>
        <translation>投屏</translation>
    </message>
    <message>
        <source>start sharing</source>
        <translation>开始投屏</translation>
    </message>
    <message>
        <source>Please enter the meeting ID</source>
        <translation>请输入会议号</translation>
    </message>
    <message>
        <source>The share history cannot be kept: %1</source>
        <translation>无法保存投屏记录：%1</translation>
    </message>
    <message>
        <source>The meeting could not be joined (code %1).</source>
        <translation>无法加入会议（错误码 %1）。</translation>
    </message>
    <message>
        <source>The meeting could not be joined: %1</source>
        <translation>无法加入会议：%1</translation>
    </message>
</context>
</TS>
