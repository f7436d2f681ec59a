<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>BelvordLoadPercentTip</name>
    <message>
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Loading address book %1%</source>
        <translation>Loading address book %1%</translation>
    </message>
    <message>
        <source>Failed to load the address book</source>
        <translation>Failed to load the address book</translation>
    </message>
</context>
<context>
    <name>BelvordLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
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
