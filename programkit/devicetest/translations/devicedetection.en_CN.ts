<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>DeviceDetection</name>
    <message>
        <source>device detection</source>
        <translation>Device detection</translation>
    </message>
    <message>
        <source>system detection</source>
        <translation>System detection</translation>
    </message>
    <message>
        <source>Camera detection</source>
        <translation>Camera detection</translation>
    </message>
    <message>
        <source>Speaker detection</source>
        <translation>Speaker detection</translation>
    </message>
    <message>
        <source>Microphone detection</source>
        <translation>Microphone detection</translation>
    </message>
    <message>
        <source>unused</source>
        <translation>Not used</translation>
    </message>
</context>
<context>
    <name>RCameraDetection</name>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>No camera was found</source>
        <translation>No camera was found</translation>
    </message>
</context>
<context>
    <name>RMicDetection</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>No microphone was found</source>
        <translation>No microphone was found</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>RSpeakerDetection</name>
    <message>
        <source>No speaker was found</source>
        <translation>No speaker was found</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>RSystemDetection</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>Proxy server</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>testing</source>
        <translation>Testing...</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>Reachable</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>Unreachable</translation>
    </message>
</context>
</TS>
