<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BelvordLoadFailedTip</name>
    <message>
        <location filename="../widgets/BelvordLoadFailedTip.cpp" line="61"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>BelvordUploadPercentTip</name>
    <message>
        <location filename="../widgets/BelvordUploadPercentTip.cpp" line="74"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <location filename="../widgets/CustomButton.cpp" line="17"/>
        <source>Jolvern</source>
        <translation>会议</translation>
    </message>
    <message>
        <location filename="../widgets/CustomButton.cpp" line="18"/>
        <source>AddressBook</source>
        <translation>通讯录</translation>
    </message>
    <message>
        <location filename="../widgets/CustomButton.cpp" line="19"/>
        <source>LiveList</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../widgets/CustomButton.cpp" line="20"/>
        <source>UmbrastWidget</source>
        <translation>录制</translation>
    </message>
</context>
<context>
    <name>CustomLabel</name>
    <message>
        <location filename="../widgets/CustomLabel.cpp" line="26"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>CustomWidget</name>
    <message>
        <location filename="../widgets/CustomWidget.cpp" line="48"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../widgets/CustomWidget.cpp" line="149"/>
        <source>Jolvern</source>
        <translation>会议</translation>
    </message>
    <message>
        <location filename="../widgets/CustomWidget.cpp" line="150"/>
        <source>AddressBook</source>
        <translation>通讯录</translation>
    </message>
    <message>
        <location filename="../widgets/CustomWidget.cpp" line="151"/>
        <source>LiveList</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../widgets/CustomWidget.cpp" line="152"/>
        <source>UmbrastWidget</source>
        <translation>录制</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <location filename="../HomePage.cpp" line="385"/>
        <source>消息服务重连中…</source>
        <translation>消息服务重连中…</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="402"/>
        <source>more</source>
        <translation>更多</translation>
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
        <translation>会议</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="677"/>
        <source>Contacts</source>
        <translation>通讯录</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="680"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="705"/>
        <source>System Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="706"/>
        <source>DeviceDetection</source>
        <translation>设备检测</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="707"/>
        <source>versionupdate</source>
        <translation>版本更新</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="707"/>
        <source>Sorveni</source>
        <translation>关于</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1775"/>
        <location filename="../HomePage.cpp" line="1844"/>
        <source>AddressBook</source>
        <translation>通讯录</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1777"/>
        <source>Data downloading may affect related functions such as viewing contacts</source>
        <translation>数据下载中，可能影响查看联系人等相关功能</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1778"/>
        <source>The background to download</source>
        <translation>后台下载</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1823"/>
        <source>Address book download completed, I wish you a happy use</source>
        <translation>通讯录下载完成，祝您使用愉快</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1845"/>
        <source>The network is unstable, download failed, please try again later</source>
        <translation>网络不稳定，下载失败，请稍后重试</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1846"/>
        <source>Download later</source>
        <translation>稍后下载</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1847"/>
        <source>Re-download</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1878"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1889"/>
        <source>We apologize that you cannot join the meeting because the meeting module file is missing. Please download and install the program again, then restart the program to restore normal functionality.</source>
        <translation>抱歉，会议模块文件缺失，无法加入会议。请重新下载安装程序，然后重新启动程序以恢复正常功能。</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1892"/>
        <source>We apologize that you cannot join the meeting because you do not have access to the meeting module file. Please check your account settings or contact the administrator to obtain the appropriate permissions.</source>
        <translation>抱歉，您没有会议模块文件的访问权限，无法加入会议。请检查账户设置或联系管理员获取相应权限。</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1911"/>
        <location filename="../HomePage.cpp" line="1954"/>
        <source>Open the panel</source>
        <translation>打开主面板</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="1914"/>
        <location filename="../HomePage.cpp" line="1959"/>
        <source>quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="2081"/>
        <source>meetinginfo</source>
        <translation>会议</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="2085"/>
        <source>contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="2089"/>
        <source>recordsinfo</source>
        <translation>录制</translation>
    </message>
    <message>
        <location filename="../HomePage.cpp" line="2091"/>
        <source>liveinfo</source>
        <translation>直播</translation>
    </message>
</context>
<context>
    <name>ListWidget</name>
    <message>
        <location filename="../widgets/ListWidget.cpp" line="45"/>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
</context>
<context>
    <name>ListWidgetLabel</name>
    <message>
        <location filename="../widgets/ListWidgetLabel.cpp" line="29"/>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
</context>
<context>
    <name>MostrelTitleBar</name>
    <message>
        <location filename="../../../platform/guikit/MostrelTitleBar.cpp" line="64"/>
        <source>MostrelTitleBar</source>
        <translation>标题栏</translation>
    </message>
</context>
<context>
    <name>PelmarkRemind</name>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="83"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="84"/>
        <source>Your meeting has started</source>
        <translation>您的会议已开始</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="85"/>
        <source>Topic</source>
        <translation>主题</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="86"/>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="87"/>
        <source>Host</source>
        <translation>主持人</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="88"/>
        <source>Meeting ID</source>
        <translation>会议号</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/PelmarkRemind.cpp" line="89"/>
        <source>Click to join the meeting&gt;</source>
        <translation>点击入会&gt;</translation>
    </message>
</context>
<context>
    <name>RConfirmBox</name>
    <message>
        <location filename="../../../platform/guikit/RConfirmBox.cpp" line="20"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/RConfirmBox.cpp" line="23"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RContactsLoadTip</name>
    <message>
        <location filename="../widgets/RContactsLoadTip.cpp" line="43"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../widgets/RContactsLoadTip.cpp" line="52"/>
        <source>Data download failed</source>
        <translation>数据下载失败</translation>
    </message>
    <message>
        <location filename="../widgets/RContactsLoadTip.cpp" line="52"/>
        <source>Data download, please wait</source>
        <translation>数据下载中，请稍候</translation>
    </message>
</context>
<context>
    <name>RLiveDetailWgt</name>
    <message>
        <location filename="../../../platform/guikit/RLiveDetailWgt.cpp" line="30"/>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
</context>
<context>
    <name>RMessageBox</name>
    <message>
        <location filename="../../../platform/guikit/RMessageBox.cpp" line="49"/>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>RProgressBar</name>
    <message>
        <location filename="../../../platform/guikit/RProgressBar.cpp" line="38"/>
        <source>Update in background</source>
        <translation>后台更新</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/RProgressBar.cpp" line="40"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RPublicTitleBarWidget</name>
    <message>
        <location filename="../../../platform/guikit/RPublicTitleBarWidget.cpp" line="43"/>
        <source>share meeting</source>
        <translation>分享会议</translation>
    </message>
</context>
<context>
    <name>RSearchLineEdit</name>
    <message>
        <location filename="../search/RSearchLineEdit.cpp" line="40"/>
        <source>search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>RTipDialog</name>
    <message>
        <location filename="../../../platform/guikit/RTipDialog.cpp" line="54"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RTipLiveDialog</name>
    <message>
        <location filename="../../../platform/guikit/RTipLiveDialog.cpp" line="18"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RTipWidget</name>
    <message>
        <location filename="../../../platform/guikit/RTipWidget.cpp" line="25"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/RTipWidget.cpp" line="27"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RTitleBarWidget</name>
    <message>
        <location filename="../widgets/RTitleBarWidget.cpp" line="28"/>
        <source>setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../widgets/RTitleBarWidget.cpp" line="30"/>
        <source>Min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location filename="../widgets/RTitleBarWidget.cpp" line="32"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../widgets/RTitleBarWidget.cpp" line="38"/>
        <source>RTitleBarWidget</source>
        <translation>标题栏</translation>
    </message>
</context>
<context>
    <name>RWaitTransitionWidget</name>
    <message>
        <location filename="../../../platform/guikit/RWaitTransitionWidget.cpp" line="21"/>
        <source>Please wait, the host will let you in soon</source>
        <translation>请稍候，主持人即将允许您入会</translation>
    </message>
</context>
<context>
    <name>SearchItemFrame</name>
    <message>
        <location filename="../search/SearchItemDelegate.cpp" line="82"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>SearchListView</name>
    <message>
        <location filename="../search/SearchListView.cpp" line="76"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../search/SearchListView.cpp" line="77"/>
        <source>TextLabel</source>
        <translation>标签</translation>
    </message>
    <message>
        <location filename="../search/SearchListView.cpp" line="78"/>
        <source>PushButton</source>
        <translation>按钮</translation>
    </message>
    <message>
        <location filename="../search/SearchListView.cpp" line="148"/>
        <location filename="../search/SearchListView.cpp" line="210"/>
        <source>retract</source>
        <translation>收起</translation>
    </message>
    <message>
        <location filename="../search/SearchListView.cpp" line="159"/>
        <location filename="../search/SearchListView.cpp" line="210"/>
        <source>show more (%1)</source>
        <translation>查看更多（%1）</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <location filename="../search/SearchWidget.cpp" line="58"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../search/SearchWidget.cpp" line="473"/>
        <location filename="../search/SearchWidget.cpp" line="495"/>
        <source>meetingnumber: </source>
        <translation>会议号：</translation>
    </message>
    <message>
        <location filename="../search/SearchWidget.cpp" line="570"/>
        <source>email: </source>
        <translation>邮箱：</translation>
    </message>
    <message>
        <location filename="../search/SearchWidget.cpp" line="571"/>
        <source>phone: </source>
        <translation>电话：</translation>
    </message>
</context>
<context>
    <name>VarnostMenu</name>
    <message>
        <location filename="../widgets/VarnostMenu.cpp" line="26"/>
        <source>RMenu</source>
        <translation>菜单</translation>
    </message>
</context>
<context>
    <name>ZQTipNewWidget</name>
    <message>
        <location filename="../../../platform/guikit/ZQTipNewWidget.cpp" line="19"/>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/ZQTipNewWidget.cpp" line="34"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../../../platform/guikit/ZQTipNewWidget.cpp" line="36"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
