<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Acquen::RPersonalSet</name>
    <message>
        <source>G_Meet</source>
        <translation>专属会议室</translation>
    </message>
    <message>
        <source>full name</source>
        <translation>编辑名称</translation>
    </message>
    <message>
        <source>G_Num</source>
        <translation>更改会议号</translation>
    </message>
    <message>
        <source>cell-phone number</source>
        <translation>手机号</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>account number</source>
        <translation>账号密码</translation>
    </message>
    <message>
        <source>Change Pwd</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>G_CloseSet</source>
        <translation>关闭主面板，隐藏到托盘</translation>
    </message>
    <message>
        <source>Select Language(language)</source>
        <translation>选择语言(Language)</translation>
    </message>
    <message>
        <source>meeting set</source>
        <translation>会议设置</translation>
    </message>
    <message>
        <source>versionupdate</source>
        <translation>检测更新</translation>
    </message>
    <message>
        <source>AboutWe</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>server timeout</source>
        <translation>服务器响应超时</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>The language you choose shows from the next start on</source>
        <translation>所选语言在下次启动程序后生效</translation>
    </message>
</context>
</TS>
