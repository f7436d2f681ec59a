<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>Fanlowe::VersionUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>The check for a new version failed</source>
        <translation>The check for a new version failed</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Exit app</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>tipsEx</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Platform does not support this client. Please switch</source>
        <translation>This platform does not support this client. Please switch.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Switch Now</source>
        <translation>Switch now</translation>
    </message>
    <message>
        <source>The installed version cannot be read, so no update is offered.</source>
        <translation>The installed version cannot be read, so no update is offered.</translation>
    </message>
    <message>
        <source>cross platform not support update</source>
        <translation>Updating across platforms is not supported</translation>
    </message>
    <message>
        <source>the latest version</source>
        <translation>This is the latest version</translation>
    </message>
    <message>
        <source>Current program is running, would you like to close it and upgrade it immediately?</source>
        <translation>The program is running. Close it and update now?</translation>
    </message>
    <message>
        <source>Download failed, please go to</source>
        <translation>The download failed. Please go to</translation>
    </message>
    <message>
        <source>Download on official website</source>
        <translation>download it from the official website</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>The installer could not be started.</translation>
    </message>
    <message>
        <source>The update package could not be verified as the publisher&apos;s, so nothing was installed. Please go to</source>
        <translation>The update package could not be verified as the publisher&apos;s, so nothing was installed. Please go to</translation>
    </message>
</context>
<context>
    <name>Fanlowe::VersionWidget</name>
    <message>
        <source>切换到其他平台</source>
        <translation>Switch to another platform</translation>
    </message>
    <message>
        <source>更新内容：</source>
        <translation>What is new:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>system update</source>
        <translation>System update</translation>
    </message>
</context>
<context>
    <name>RProgressBar</name>
    <message>
        <source>Update in background</source>
        <translation>Update in background</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
