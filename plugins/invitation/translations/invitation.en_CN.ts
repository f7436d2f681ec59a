<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>ZorbaniLeftWidget</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>max num 999</source>
        <translation>max num 999</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZorbaniRightWidget</name>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Participants have been Add</source>
        <translation>Added participants</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
</context>
<context>
    <name>ZorbaniWindow</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Terminal have been Add</source>
        <translation>Added room systems</translation>
    </message>
    <message>
        <source>Terminal Add</source>
        <translation>Add room systems</translation>
    </message>
    <message>
        <source>Add Participant</source>
        <translation>Add Participant</translation>
    </message>
    <message>
        <source>Add Terminal</source>
        <translation>Add Terminal</translation>
    </message>
    <message>
        <source>Address Book Invitation</source>
        <translation>Address Book Invitation</translation>
    </message>
    <message>
        <source>Conference room system</source>
        <translation>Conference room system</translation>
    </message>
    <message>
        <source>Participants have been Add</source>
        <translation>Added participants</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sure</translation>
    </message>
    <message>
        <source>are you sure to share record</source>
        <translation>are you sure to share record</translation>
    </message>
    <message>
        <source>短信通知</source>
        <translation>Text message</translation>
    </message>
    <message>
        <source>邮件通知</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>程序内通知</source>
        <translation>In-app notice</translation>
    </message>
</context>
<context>
    <name>rPanelAttendinvitewgt</name>
    <message>
        <source>Select Invite Way</source>
        <translation>Select Invite Way</translation>
    </message>
    <message>
        <source>Call in App</source>
        <translation>Call in App</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Email Invite</source>
        <translation>Email invitation</translation>
    </message>
    <message>
        <source>Message Invite</source>
        <translation>Text message invitation</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
</context>
</TS>
