<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>Kestiva::RScreenSharingDialog</name>
    <message>
        <source>sharemeeting</source>
        <translation>Screen Share</translation>
    </message>
    <message>
        <source>shareRecorder</source>
        <translation>Share history</translation>
    </message>
    <message>
        <source>No Share Recorders</source>
        <translation>No Share Recorders</translation>
    </message>
    <message>
        <source>Screen Share</source>
        <translation>Screen Share</translation>
    </message>
    <message>
        <source>start sharing</source>
        <translation>start sharing</translation>
    </message>
    <message>
        <source>Please enter the meeting ID</source>
        <translation>Please enter the meeting ID</translation>
    </message>
    <message>
        <source>The share history cannot be kept: %1</source>
        <translation>The share history cannot be kept: %1</translation>
    </message>
    <message>
        <source>The meeting could not be joined (code %1).</source>
        <translation>The meeting could not be joined (code %1).</translation>
    </message>
    <message>
        <source>The meeting could not be joined: %1</source>
        <translation>The meeting could not be joined: %1</translation>
    </message>
</context>
</TS>
