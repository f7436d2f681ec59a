<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>VersionUpdateWidget</name>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="80"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="98"/>
        <source>The check for a new version failed</source>
        <translation>The check for a new version failed</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="204"/>
        <location filename="../VersionUpdateWidget.cpp" line="211"/>
        <source>Check Update</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="217"/>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="224"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="225"/>
        <source>Updating...</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="386"/>
        <location filename="../VersionUpdateWidget.cpp" line="404"/>
        <location filename="../VersionUpdateWidget.cpp" line="463"/>
        <location filename="../VersionUpdateWidget.cpp" line="629"/>
        <location filename="../VersionUpdateWidget.cpp" line="678"/>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="392"/>
        <location filename="../VersionUpdateWidget.cpp" line="439"/>
        <location filename="../VersionUpdateWidget.cpp" line="605"/>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="393"/>
        <location filename="../VersionUpdateWidget.cpp" line="414"/>
        <location filename="../VersionUpdateWidget.cpp" line="468"/>
        <source>Update Now</source>
        <translation>Update now</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="413"/>
        <source>Exit app</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="429"/>
        <source>tipsEx</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="433"/>
        <source>Platform does not support this client. Please switch</source>
        <translation>This platform does not support this client. Please switch.</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="437"/>
        <location filename="../VersionUpdateWidget.cpp" line="606"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="442"/>
        <source>Switch Now</source>
        <translation>Switch now</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="455"/>
        <source>cross platform not support update</source>
        <translation>Updating across platforms is not supported</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="477"/>
        <source>the latest version</source>
        <translation>This is the latest version</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="608"/>
        <source>Current program is running, would you like to close it and upgrade it immediately?</source>
        <translation>The program is running. Close it and update now?</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="641"/>
        <source>Download failed, please go to</source>
        <translation>The download failed. Please go to</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="642"/>
        <source>Download on official website</source>
        <translation>download it from the official website</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="643"/>
        <location filename="../VersionUpdateWidget.cpp" line="679"/>
        <source>retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="660"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../VersionUpdateWidget.cpp" line="678"/>
        <source>The installer could not be started.</source>
        <translation>The installer could not be started.</translation>
    </message>
</context>
<context>
    <name>VersionWidget</name>
    <message>
        <location filename="../VersionWidget.cpp" line="118"/>
        <source>切换到其他平台</source>
        <translation>Switch to another platform</translation>
    </message>
    <message>
        <location filename="../VersionWidget.cpp" line="119"/>
        <source>更新内容：</source>
        <translation>What is new:</translation>
    </message>
    <message>
        <location filename="../VersionWidget.cpp" line="120"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../VersionWidget.cpp" line="121"/>
        <source>立即更新</source>
        <translation>Update now</translation>
    </message>
    <message>
        <location filename="../VersionWidget.cpp" line="145"/>
        <source>system update</source>
        <translation>System update</translation>
    </message>
</context>
</TS>
