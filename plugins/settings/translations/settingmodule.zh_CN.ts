<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RPanelModifyWidget</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>ModifyWgt_Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>ModifyWgt_NewPhoneNum</source>
        <translation>新手机号</translation>
    </message>
    <message>
        <source>ModifyWgt_Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>ModifyWgt_OldPwd</source>
        <translation>原密码</translation>
    </message>
    <message>
        <source>ModifyWgt_NewPwd</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>ModifyWgt_SavePwd</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Modify Success</source>
        <translation>修改成功</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>New phone</source>
        <translation>新手机号</translation>
    </message>
    <message>
        <source>Please input phone</source>
        <translation>请输入手机号</translation>
    </message>
    <message>
        <source>New Email</source>
        <translation>新邮箱</translation>
    </message>
    <message>
        <source>Please input Email</source>
        <translation>请输入邮箱</translation>
    </message>
    <message>
        <source>New heading</source>
        <translation>新会议室名称</translation>
    </message>
    <message>
        <source>Please input heading</source>
        <translation>请输入会议室名称</translation>
    </message>
    <message>
        <source>New meeting num</source>
        <translation>新会议号</translation>
    </message>
    <message>
        <source>Please input meeting num</source>
        <translation>请输入会议号</translation>
    </message>
</context>
</TS>
