<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RLoginWindow</name>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Welcome to Dudizivev</source>
        <translation>欢迎使用 Dudizivev</translation>
    </message>
    <message>
        <source>Log in with your company account</source>
        <translation>请使用企业账号登录</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>正在登录…</translation>
    </message>
    <message>
        <source>Please enter the server address</source>
        <translation>请输入服务器地址</translation>
    </message>
    <message>
        <source>Please enter your account and password</source>
        <translation>请输入账号和密码</translation>
    </message>
    <message>
        <source>The login service is not available</source>
        <translation>登录服务不可用</translation>
    </message>
    <message>
        <source>Login failed (%1)</source>
        <translation>登录失败（%1）</translation>
    </message>
</context>
</TS>
