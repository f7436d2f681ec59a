<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DeviceDetection</name>
    <message>
        <source>device detection</source>
        <translation>设备检测</translation>
    </message>
    <message>
        <source>system detection</source>
        <translation>系统检测</translation>
    </message>
    <message>
        <source>Camera detection</source>
        <translation>摄像头检测</translation>
    </message>
    <message>
        <source>Speaker detection</source>
        <translation>扬声器检测</translation>
    </message>
    <message>
        <source>Microphone detection</source>
        <translation>麦克风检测</translation>
    </message>
    <message>
        <source>unused</source>
        <translation>未使用</translation>
    </message>
</context>
<context>
    <name>RCameraDetection</name>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>No camera was found</source>
        <translation>未检测到摄像头</translation>
    </message>
</context>
<context>
    <name>RMicDetection</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>No microphone was found</source>
        <translation>未检测到麦克风</translation>
    </message>
    <message>
        <source>start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>RSpeakerDetection</name>
    <message>
        <source>No speaker was found</source>
        <translation>未检测到扬声器</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>RSystemDetection</name>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Proxy server</source>
        <translation>代理服务器</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>testing</source>
        <translation>检测中</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>连接正常</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>无法连接</translation>
    </message>
</context>
</TS>
