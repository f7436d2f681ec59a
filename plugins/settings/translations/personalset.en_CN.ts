<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>Acquen::RPersonalSet</name>
    <message>
        <source>G_Meet</source>
        <translation>Exclusive meeting room</translation>
    </message>
    <message>
        <source>full name</source>
        <translation>Edit name</translation>
    </message>
    <message>
        <source>G_Num</source>
        <translation>Change number</translation>
    </message>
    <message>
        <source>cell-phone number</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>account number</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Change Pwd</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>G_CloseSet</source>
        <translation>Hide in the tray when closed</translation>
    </message>
    <message>
        <source>Select Language(language)</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>meeting set</source>
        <translation>Meeting settings</translation>
    </message>
    <message>
        <source>versionupdate</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>AboutWe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>server timeout</source>
        <translation>The server did not answer in time</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>The language you choose shows from the next start on</source>
        <translation>The language you choose applies from the next start of the program</translation>
    </message>
</context>
</TS>
