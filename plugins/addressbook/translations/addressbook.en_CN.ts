<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>BelvordBackGround</name>
    <message>
        <source>Address book</source>
        <translation>Address book</translation>
    </message>
</context>
<context>
    <name>BelvordLoadPercentTip</name>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Data download failed</source>
        <translation>Data download failed</translation>
    </message>
    <message>
        <source>Data download, please wait</source>
        <translation>Data download, please wait</translation>
    </message>
</context>
<context>
    <name>BelvordLoading</name>
    <message>
        <source>loading,Please later...</source>
        <translation>loading,Please later...</translation>
    </message>
</context>
<context>
    <name>BelvordWindow</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Get Member detial failed</source>
        <translation>Get Member detial failed</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>RContactDetailWidget</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Schedule meeting</source>
        <translation>Schedule meeting</translation>
    </message>
    <message>
        <source>Click to view</source>
        <translation>Click to view</translation>
    </message>
</context>
<context>
    <name>RContactItem</name>
    <message>
        <source>phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>email</source>
        <translation>Email</translation>
    </message>
</context>
</TS>
