<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>MediaPlayerWidget</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>List On</source>
        <translation>List On</translation>
    </message>
    <message>
        <source>List Off</source>
        <translation>List Off</translation>
    </message>
    <message>
        <source>This file or address cannot be played.</source>
        <translation>This file or address cannot be played.</translation>
    </message>
    <message>
        <source>tolvane live</source>
        <translation>tolvane live</translation>
    </message>
    <message>
        <source>顺序播放</source>
        <translation>Play in order</translation>
    </message>
    <message>
        <source>录像列表</source>
        <translation>Recording list</translation>
    </message>
</context>
<context>
    <name>RMediaPlayListWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>RPlayTitleWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
