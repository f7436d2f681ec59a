<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Fanlowe::VersionUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>The check for a new version failed</source>
        <translation>检查新版本失败</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translatorcomment>same in Chinese</translatorcomment>
        <translation>Tolvane</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Exit app</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>tipsEx</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Platform does not support this client. Please switch</source>
        <translation>当前平台不支持此客户端，请切换</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Switch Now</source>
        <translation>立即切换</translation>
    </message>
    <message>
        <source>The installed version cannot be read, so no update is offered.</source>
        <translation>无法读取已安装的版本，因此不提供更新。</translation>
    </message>
    <message>
        <source>cross platform not support update</source>
        <translation>不支持跨平台更新</translation>
    </message>
    <message>
        <source>the latest version</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message>
        <source>Current program is running, would you like to close it and upgrade it immediately?</source>
        <translation>当前程序正在运行，是否关闭并立即升级？</translation>
    </message>
    <message>
        <source>Download failed, please go to</source>
        <translation>下载失败，请前往</translation>
    </message>
    <message>
        <source>Download on official website</source>
        <translation>官网下载</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>无法启动安装程序。</translation>
    </message>
    <message>
        <source>The update package could not be verified as the publisher&apos;s, so nothing was installed. Please go to</source>
        <translation>无法确认更新包来自发布者，未安装任何内容。请前往</translation>
    </message>
</context>
<context>
    <name>Fanlowe::VersionWidget</name>
    <message>
        <source>切换到其他平台</source>
        <translation>切换到其他平台</translation>
    </message>
    <message>
        <source>更新内容：</source>
        <translation>更新内容：</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>system update</source>
        <translation>系统更新</translation>
    </message>
</context>
<context>
    <name>RProgressBar</name>
    <message>
        <source>Update in background</source>
        <translation>后台更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
