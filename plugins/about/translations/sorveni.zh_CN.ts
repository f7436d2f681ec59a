<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Sorveni</name>
    <message>
        <source>Tolvane关于</source>
        <translation>Tolvane关于</translation>
    </message>
    <message>
        <source>当前版本：</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>版本更新</source>
        <translation>版本更新</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>用户协议</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>sorveni</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>TitleBarWidget</name>
    <message>
        <source>TitleBarWidget</source>
        <translation>标题栏</translation>
    </message>
</context>
</TS>
