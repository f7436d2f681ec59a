<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>RPanelModifyWidget</name>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>ModifyWgt_Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>ModifyWgt_NewPhoneNum</source>
        <translation>New phone number</translation>
    </message>
    <message>
        <source>ModifyWgt_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>ModifyWgt_OldPwd</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>ModifyWgt_NewPwd</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>ModifyWgt_SavePwd</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Modify Success</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>Please enter a name</translation>
    </message>
    <message>
        <source>New phone</source>
        <translation>New phone number</translation>
    </message>
    <message>
        <source>Please input phone</source>
        <translation>Please enter a phone number</translation>
    </message>
    <message>
        <source>New Email</source>
        <translation>New e-mail address</translation>
    </message>
    <message>
        <source>Please input Email</source>
        <translation>Please enter an e-mail address</translation>
    </message>
    <message>
        <source>New heading</source>
        <translation>New room name</translation>
    </message>
    <message>
        <source>Please input heading</source>
        <translation>Please enter a room name</translation>
    </message>
    <message>
        <source>New meeting num</source>
        <translation>New meeting number</translation>
    </message>
    <message>
        <source>Please input meeting num</source>
        <translation>Please enter a meeting number</translation>
    </message>
</context>
</TS>
