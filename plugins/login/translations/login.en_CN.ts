<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>RLoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Welcome to Dudizivev</source>
        <translation>Welcome to Dudizivev</translation>
    </message>
    <message>
        <source>Log in with your company account</source>
        <translation>Log in with your company account</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>Logging in…</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>Please enter the server address</translation>
    </message>
    <message>
        <source>Please enter your account and password</source>
        <translation>Please enter your account and password</translation>
    </message>
    <message>
        <source>The login service is not available</source>
        <translation>The login service is not available</translation>
    </message>
    <message>
        <source>Login failed (%1)</source>
        <translation>Login failed (%1)</translation>
    </message>
</context>
</TS>
