<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>BelvordLoadFailedTip</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>BelvordUploadPercentTip</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>Jolvern</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>AddressBook</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>LiveList</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>UmbrastWidget</source>
        <translation>Recordings</translation>
    </message>
</context>
<context>
    <name>CustomLabel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CustomWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Jolvern</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>AddressBook</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>LiveList</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>UmbrastWidget</source>
        <translation>Recordings</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>消息服务重连中…</source>
        <translation>Reconnecting to the message service…</translation>
    </message>
    <message>
        <source>more</source>
        <translation>More</translation>
    </message>
    <message>
        <source>DUdizivev</source>
        <translation>Dudizivev</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>System Setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>DeviceDetection</source>
        <translation>Device detection</translation>
    </message>
    <message>
        <source>versionupdate</source>
        <translation>Version update</translation>
    </message>
    <message>
        <source>Sorveni</source>
        <translation>About</translation>
    </message>
    <message>
        <source>AddressBook</source>
        <translation>Address book</translation>
    </message>
    <message>
        <source>Data downloading may affect related functions such as viewing contacts</source>
        <translation>While the data downloads, viewing contacts and related functions may be slow</translation>
    </message>
    <message>
        <source>The background to download</source>
        <translation>Download in background</translation>
    </message>
    <message>
        <source>Address book download completed, I wish you a happy use</source>
        <translation>The address book has been downloaded.</translation>
    </message>
    <message>
        <source>The network is unstable, download failed, please try again later</source>
        <translation>The network is unstable and the download failed. Please try again later.</translation>
    </message>
    <message>
        <source>Download later</source>
        <translation>Download later</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Download again</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>We apologize that you cannot join the meeting because the meeting module file is missing. Please download and install the program again, then restart the program to restore normal functionality.</source>
        <translation>You cannot join the meeting because the meeting module is missing. Please download and install the program again, then restart it.</translation>
    </message>
    <message>
        <source>We apologize that you cannot join the meeting because you do not have access to the meeting module file. Please check your account settings or contact the administrator to obtain the appropriate permissions.</source>
        <translation>You cannot join the meeting because you have no access to the meeting module. Please check your account settings or ask your administrator for the permission.</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>Open the window</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>meetinginfo</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>recordsinfo</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>liveinfo</source>
        <translation>Live broadcasts</translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <source>HomePage</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>ListWidgetLabel</name>
    <message>
        <source>HomePage</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>MostrelTitleBar</name>
    <message>
        <source>MostrelTitleBar</source>
        <translation>Title bar</translation>
    </message>
</context>
<context>
    <name>PelmarkRemind</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Your meeting has started</source>
        <translation>Your meeting has started</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topic:</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Meeting ID:</translation>
    </message>
    <message>
        <source>Click to join the meeting&gt;</source>
        <translation>Click to join the meeting &gt;</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translatorcomment>same in Chinese</translatorcomment>
        <translation>Tolvane</translation>
    </message>
</context>
<context>
    <name>RConfirmBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RContactsLoadTip</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Data download failed</source>
        <translation>Data download failed</translation>
    </message>
    <message>
        <source>Data download, please wait</source>
        <translation>Downloading data, please wait</translation>
    </message>
</context>
<context>
    <name>RLiveDetailWgt</name>
    <message>
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
</context>
<context>
    <name>RMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
<context>
    <name>RPublicTitleBarWidget</name>
    <message>
        <source>share meeting</source>
        <translation>Share meeting</translation>
    </message>
</context>
<context>
    <name>RSearchLineEdit</name>
    <message>
        <source>search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>RTipDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RTipLiveDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RTipWidget</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RTitleBarWidget</name>
    <message>
        <source>setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>RTitleBarWidget</source>
        <translation>Title bar</translation>
    </message>
</context>
<context>
    <name>RWaitTransitionWidget</name>
    <message>
        <source>Please wait, the host will let you in soon</source>
        <translation>Please wait, the host will let you in soon</translation>
    </message>
</context>
<context>
    <name>SearchItemFrame</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SearchListView</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>retract</source>
        <translation>Show less</translation>
    </message>
    <message>
        <source>show more (%1)</source>
        <translation>Show more (%1)</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>meetingnumber: </source>
        <translation>Meeting number: </translation>
    </message>
    <message>
        <source>email: </source>
        <translation>Email: </translation>
    </message>
    <message>
        <source>phone: </source>
        <translation>Phone: </translation>
    </message>
</context>
<context>
    <name>VarnostMenu</name>
    <message>
        <source>RMenu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>ZQTipNewWidget</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
