<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MediaPlayerWidget</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>List On</source>
        <translation>列表循环</translation>
    </message>
    <message>
        <source>List Off</source>
        <translation>单个播放</translation>
    </message>
    <message>
        <source>This file or address cannot be played.</source>
        <translation>无法播放该文件或地址。</translation>
    </message>
    <message>
        <source>tolvane live</source>
        <translation>tolvane 直播</translation>
    </message>
    <message>
        <source>顺序播放</source>
        <translation>顺序播放</translation>
    </message>
    <message>
        <source>录像列表</source>
        <translation>录像列表</translation>
    </message>
</context>
<context>
    <name>RMediaPlayListWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>RPlayTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
</TS>
