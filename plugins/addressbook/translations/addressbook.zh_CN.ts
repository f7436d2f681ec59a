<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BelvordBackGround</name>
    <message>
        <source>Address book</source>
        <translation>通讯录</translation>
    </message>
</context>
<context>
    <name>BelvordLoadPercentTip</name>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Data download failed</source>
        <translation>数据下载失败</translation>
    </message>
    <message>
        <source>Data download, please wait</source>
        <translation>数据下载中，请稍候</translation>
    </message>
</context>
<context>
    <name>BelvordLoading</name>
    <message>
        <source>loading,Please later...</source>
        <translation>加载中，请稍候...</translation>
    </message>
</context>
<context>
    <name>BelvordWindow</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Get Member detial failed</source>
        <translation>获取成员详情失败</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
<context>
    <name>RContactDetailWidget</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>职位</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Schedule meeting</source>
        <translation>预约会议</translation>
    </message>
    <message>
        <source>Click to view</source>
        <translation>点击查看</translation>
    </message>
</context>
<context>
    <name>RContactItem</name>
    <message>
        <source>phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>email</source>
        <translation>邮箱</translation>
    </message>
</context>
</TS>
