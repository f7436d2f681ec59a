<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MeetLayoutWidget</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>change Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>同步布局</translation>
    </message>
    <message>
        <source>Chairman</source>
        <translation>主席选看布局</translation>
    </message>
    <message>
        <source>Filter no imagevideo</source>
        <translation>过滤无图像视频</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改布局</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消指定</translation>
    </message>
</context>
<context>
    <name>Lurmont</name>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
</context>
</TS>
