<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>BelvordLoadFailedTip</name>
    <message>
        <location filename="../widgets/BelvordLoadFailedTip.cpp" line="61"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>BelvordUploadPercentTip</name>
    <message>
        <location filename="../widgets/BelvordUploadPercentTip.cpp" line="74"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <location filename="../widgets/CustomButton.cpp" line="17"/>
        <source>Jolvern</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <location filename="../widgets/CustomButton.cpp" line="18"/>
        <source>AddressBook</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location filename="../widgets/CustomButton.cpp" line="19"/>
        <source>LiveList</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../widgets/CustomButton.cpp" line="20"/>
        <source>UmbrastWidget</source>
        <translation>Recordings</translation>
    </message>
</context>
<context>
    <name>CustomLabel</name>
    <message>
        <location filename="../widgets/CustomLabel.cpp" line="26"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CustomWidget</name>
    <message>
        <location filename="../widgets/CustomWidget.cpp" line="48"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../widgets/CustomWidget.cpp" line="149"/>
        <source>Jolvern</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <location filename="../widgets/CustomWidget.cpp" line="150"/>
        <source>AddressBook</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location filename="../widgets/CustomWidget.cpp" line="151"/>
        <source>LiveList</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../widgets/CustomWidget.cpp" line="152"/>
        <source>UmbrastWidget</source>
        <translation>Recordings</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <location filename="../HomePage.cpp" line="385"/>
        <source>消息服务重连中…</source>
        <translation>Reconnecting to the message service…</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="402"/>
        <source>more</source>
        <translation>More</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="449"/>
        <location filename="../HomePage.cpp" line="1935"/>
        <source>DUdizivev</source>
        <translation>Dudizivev</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="674"/>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="677"/>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="680"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="705"/>
        <source>System Setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="706"/>
        <source>DeviceDetection</source>
        <translation>Device detection</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="707"/>
        <source>versionupdate</source>
        <translation>Version update</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="707"/>
        <source>Sorveni</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1775"/>
        <location filename="../HomePage.cpp" line="1844"/>
        <source>AddressBook</source>
        <translation>Address book</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1777"/>
        <source>Data downloading may affect related functions such as viewing contacts</source>
        <translation>While the data downloads, viewing contacts and related functions may be slow</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1778"/>
        <source>The background to download</source>
        <translation>Download in background</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1823"/>
        <source>Address book download completed, I wish you a happy use</source>
        <translation>The address book has been downloaded.</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1845"/>
        <source>The network is unstable, download failed, please try again later</source>
        <translation>The network is unstable and the download failed. Please try again later.</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1846"/>
        <source>Download later</source>
        <translation>Download later</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1847"/>
        <source>Re-download</source>
        <translation>Download again</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1878"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1889"/>
        <source>We apologize that you cannot join the meeting because the meeting module file is missing. Please download and install the program again, then restart the program to restore normal functionality.</source>
        <translation>You cannot join the meeting because the meeting module is missing. Please download and install the program again, then restart it.</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1892"/>
        <source>We apologize that you cannot join the meeting because you do not have access to the meeting module file. Please check your account settings or contact the administrator to obtain the appropriate permissions.</source>
        <translation>You cannot join the meeting because you have no access to the meeting module. Please check your account settings or ask your administrator for the permission.</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1911"/>
        <location filename="../HomePage.cpp" line="1954"/>
        <source>Open the panel</source>
        <translation>Open the window</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1914"/>
        <location filename="../HomePage.cpp" line="1959"/>
        <source>quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="2081"/>
        <source>meetinginfo</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="2085"/>
        <source>contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="2089"/>
        <source>recordsinfo</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="2091"/>
        <source>liveinfo</source>
        <translation>Live broadcasts</translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <location filename="../widgets/ListWidget.cpp" line="45"/>
        <source>HomePage</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>ListWidgetLabel</name>
    <message>
        <location filename="../widgets/ListWidgetLabel.cpp" line="29"/>
        <source>HomePage</source>
        <translation>Home</translation>
    </message>
</context>
<context>
    <name>MostrelTitleBar</name>
    <message>
        <location filename="../../../platform/guikit/MostrelTitleBar.cpp" line="64"/>
        <source>MostrelTitleBar</source>
        <translation>Title bar</translation>
    </message>
</context>
<context>
    <name>PelmarkRemind</name>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="83"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="84"/>
        <source>Your meeting has started</source>
        <translation>Your meeting has started</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="85"/>
        <source>Topic</source>
        <translation>Topic</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="86"/>
        <source>Start Time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="87"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="88"/>
        <source>Meeting ID</source>
        <translation>Meeting ID</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="89"/>
        <source>Click to join the meeting&gt;</source>
        <translation>Join the meeting &gt;</translation>
    </message>
</context>
<context>
    <name>RConfirmBox</name>
    <message>
        <location filename="../../../platform/guikit/RConfirmBox.cpp" line="20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/RConfirmBox.cpp" line="23"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RContactsLoadTip</name>
    <message>
        <location filename="../widgets/RContactsLoadTip.cpp" line="43"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../widgets/RContactsLoadTip.cpp" line="52"/>
        <source>Data download failed</source>
        <translation>Data download failed</translation>
    </message>
    <message>
        <location filename="../widgets/RContactsLoadTip.cpp" line="52"/>
        <source>Data download, please wait</source>
        <translation>Downloading data, please wait</translation>
    </message>
</context>
<context>
    <name>RLiveDetailWgt</name>
    <message>
        <location filename="../../../platform/guikit/RLiveDetailWgt.cpp" line="30"/>
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
</context>
<context>
    <name>RMessageBox</name>
    <message>
        <location filename="../../../platform/guikit/RMessageBox.cpp" line="49"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>RProgressBar</name>
    <message>
        <location filename="../../../platform/guikit/RProgressBar.cpp" line="38"/>
        <source>Update in background</source>
        <translation>Update in background</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/RProgressBar.cpp" line="40"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RPublicTitleBarWidget</name>
    <message>
        <location filename="../../../platform/guikit/RPublicTitleBarWidget.cpp" line="43"/>
        <source>share meeting</source>
        <translation>Share meeting</translation>
    </message>
</context>
<context>
    <name>RSearchLineEdit</name>
    <message>
        <location filename="../search/RSearchLineEdit.cpp" line="40"/>
        <source>search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>RTipDialog</name>
    <message>
        <location filename="../../../platform/guikit/RTipDialog.cpp" line="54"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RTipLiveDialog</name>
    <message>
        <location filename="../../../platform/guikit/RTipLiveDialog.cpp" line="18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RTipWidget</name>
    <message>
        <location filename="../../../platform/guikit/RTipWidget.cpp" line="25"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/RTipWidget.cpp" line="27"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RTitleBarWidget</name>
    <message>
        <location filename="../widgets/RTitleBarWidget.cpp" line="28"/>
        <source>setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../widgets/RTitleBarWidget.cpp" line="30"/>
        <source>Min</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <location filename="../widgets/RTitleBarWidget.cpp" line="32"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../widgets/RTitleBarWidget.cpp" line="38"/>
        <source>RTitleBarWidget</source>
        <translation>Title bar</translation>
    </message>
</context>
<context>
    <name>RWaitTransitionWidget</name>
    <message>
        <location filename="../../../platform/guikit/RWaitTransitionWidget.cpp" line="21"/>
        <source>Please wait, the host will let you in soon</source>
        <translation>Please wait, the host will let you in soon</translation>
    </message>
</context>
<context>
    <name>SearchItemFrame</name>
    <message>
        <location filename="../search/SearchItemDelegate.cpp" line="82"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SearchListView</name>
    <message>
        <location filename="../search/SearchListView.cpp" line="76"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../search/SearchListView.cpp" line="77"/>
        <source>TextLabel</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../search/SearchListView.cpp" line="78"/>
        <source>PushButton</source>
        <translation>Button</translation>
    </message>
    <message>
        <location filename="../search/SearchListView.cpp" line="148"/>
        <location filename="../search/SearchListView.cpp" line="210"/>
        <source>retract</source>
        <translation>Show less</translation>
    </message>
    <message>
        <location filename="../search/SearchListView.cpp" line="159"/>
        <location filename="../search/SearchListView.cpp" line="210"/>
        <source>show more (%1)</source>
        <translation>Show more (%1)</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <location filename="../search/SearchWidget.cpp" line="58"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../search/SearchWidget.cpp" line="473"/>
        <location filename="../search/SearchWidget.cpp" line="495"/>
        <source>meetingnumber: </source>
        <translation>Meeting number: </translation>
    </message>
    <message>
        <location filename="../search/SearchWidget.cpp" line="570"/>
        <source>email: </source>
        <translation>Email: </translation>
    </message>
    <message>
        <location filename="../search/SearchWidget.cpp" line="571"/>
        <source>phone: </source>
        <translation>Phone: </translation>
    </message>
</context>
<context>
    <name>VarnostMenu</name>
    <message>
        <location filename="../widgets/VarnostMenu.cpp" line="26"/>
        <source>RMenu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>ZQTipNewWidget</name>
    <message>
        <location filename="../../../platform/guikit/ZQTipNewWidget.cpp" line="19"/>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/ZQTipNewWidget.cpp" line="34"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/ZQTipNewWidget.cpp" line="36"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
