<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>Sorveni</name>
    <message>
        <source>Tolvane关于</source>
        <translation>About Tolvane</translation>
    </message>
    <message>
        <source>当前版本：</source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>版本更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>用户协议</source>
        <translation>User Agreement</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>sorveni</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TitleBarWidget</name>
    <message>
        <source>TitleBarWidget</source>
        <translation>Title bar</translation>
    </message>
</context>
</TS>
