<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VersionUpdateWidget</name>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="80"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="98"/>
        <source>The check for a new version failed</source>
        <translation>检查新版本失败</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="204"/>
        <location filename="../VersionUpdateWidget.cpp" line="211"/>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="217"/>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="224"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="225"/>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="386"/>
        <location filename="../VersionUpdateWidget.cpp" line="404"/>
        <location filename="../VersionUpdateWidget.cpp" line="463"/>
        <location filename="../VersionUpdateWidget.cpp" line="629"/>
        <location filename="../VersionUpdateWidget.cpp" line="678"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="392"/>
        <location filename="../VersionUpdateWidget.cpp" line="439"/>
        <location filename="../VersionUpdateWidget.cpp" line="605"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="393"/>
        <location filename="../VersionUpdateWidget.cpp" line="414"/>
        <location filename="../VersionUpdateWidget.cpp" line="468"/>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="413"/>
        <source>Exit app</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="429"/>
        <source>tipsEx</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="433"/>
        <source>Platform does not support this client. Please switch</source>
        <translation>当前平台不支持此客户端，请切换</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="437"/>
        <location filename="../VersionUpdateWidget.cpp" line="606"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="442"/>
        <source>Switch Now</source>
        <translation>立即切换</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="455"/>
        <source>cross platform not support update</source>
        <translation>不支持跨平台更新</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="477"/>
        <source>the latest version</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="608"/>
        <source>Current program is running, would you like to close it and upgrade it immediately?</source>
        <translation>当前程序正在运行，是否关闭并立即升级？</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="641"/>
        <source>Download failed, please go to</source>
        <translation>下载失败，请前往</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="642"/>
        <source>Download on official website</source>
        <translation>官网下载</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="643"/>
        <location filename="../VersionUpdateWidget.cpp" line="679"/>
        <source>retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="660"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="678"/>
        <source>The installer could not be started.</source>
        <translation>无法启动安装程序。</translation>
    </message>
</context>
<context>
    <name>VersionWidget</name>
    <message>
        <location filename="../VersionWidget.cpp" line="118"/>
        <source>切换到其他平台</source>
        <translation>切换到其他平台</translation>
    </message>
    <message>
        <location filename="../VersionWidget.cpp" line="119"/>
        <source>更新内容：</source>
        <translation>更新内容：</translation>
    </message>
    <message>
        <location filename="../VersionWidget.cpp" line="120"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../VersionWidget.cpp" line="121"/>
        <source>立即更新</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <location filename="../VersionWidget.cpp" line="145"/>
        <source>system update</source>
        <translation>系统更新</translation>
    </message>
</context>
</TS>
