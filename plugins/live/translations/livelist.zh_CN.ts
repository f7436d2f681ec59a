<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Lives::PelmarkRecordPage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>There&apos;s no record file yet</source>
        <translation>暂无录像文件</translation>
    </message>
    <message>
        <source>The recording file does not exist and the operation failed</source>
        <translation>录像文件不存在，操作失败</translation>
    </message>
    <message>
        <source>The recordings could not be loaded. Please try again later.</source>
        <translation>录像列表加载失败，请稍后重试</translation>
    </message>
</context>
<context>
    <name>Lives::PelmarkRecordParentPage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Lives::RLPTitleBar</name>
    <message>
        <source>Live details</source>
        <translation>直播详情</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大化</translation>
    </message>
</context>
<context>
    <name>Lives::RLiveBottomBar</name>
    <message>
        <source>Exit full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Living</source>
        <translation>直播中</translation>
    </message>
</context>
<context>
    <name>Lives::RLiveDetailsWidget</name>
    <message>
        <source>chairman</source>
        <translation>主持人</translation>
    </message>
    <message>
        <source>startTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Live is introduced</source>
        <translation>直播简介</translation>
    </message>
    <message>
        <source>Watch the live</source>
        <translation>观看直播</translation>
    </message>
    <message>
        <source>live detail</source>
        <translation>直播详情</translation>
    </message>
    <message>
        <source>MeetingId: </source>
        <translation>会议号：</translation>
    </message>
</context>
<context>
    <name>Lives::RLiveEmptyPage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>There&apos;s no live stream yet~</source>
        <translation>暂无直播</translation>
    </message>
</context>
<context>
    <name>Lives::RLivePasswordBox</name>
    <message>
        <source>Enter the password for live</source>
        <translation>请输入直播密码</translation>
    </message>
    <message>
        <source>Live of the password</source>
        <translation>直播密码</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>密码错误</translation>
    </message>
</context>
<context>
    <name>Lives::RLiveWaitPagee</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>loading,Please later...</source>
        <translation>加载中，请稍候...</translation>
    </message>
</context>
<context>
    <name>Lives::RLiveWatchPlayer</name>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>The live stream link is empty!</source>
        <translation>直播链接为空！</translation>
    </message>
    <message>
        <source>Live link copied to clipboard!</source>
        <translation>直播链接已复制到剪贴板！</translation>
    </message>
</context>
<context>
    <name>Lives::RMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>create file</source>
        <translation>生成文字记录</translation>
    </message>
    <message>
        <source>download file</source>
        <translation>下载文字记录</translation>
    </message>
    <message>
        <source>recreate file</source>
        <translation>重新生成文字记录</translation>
    </message>
    <message>
        <source>is creating</source>
        <translation>正在生成</translation>
    </message>
    <message>
        <source>live details</source>
        <translation>直播详情</translation>
    </message>
    <message>
        <source>share record</source>
        <translation>分享录像</translation>
    </message>
    <message>
        <source>cancel share</source>
        <translation>取消分享</translation>
    </message>
</context>
<context>
    <name>Lives::RRecordDetailsWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>startTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>endTime</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>record detail</source>
        <translation>录像详情</translation>
    </message>
    <message>
        <source>watch recored</source>
        <translation>观看录像</translation>
    </message>
    <message>
        <source>create word record</source>
        <translation>生成文字记录</translation>
    </message>
    <message>
        <source>is creating record</source>
        <translation>正在生成文字记录</translation>
    </message>
    <message>
        <source>download record</source>
        <translation>下载文字记录</translation>
    </message>
</context>
<context>
    <name>Lives::RRecordlistWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Lives::RRecordlistWidgetItem</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>View record</source>
        <translation>观看</translation>
    </message>
    <message>
        <source>MeetingId: </source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>host: </source>
        <translation>主持人：</translation>
    </message>
    <message>
        <source>Start time: </source>
        <translation>开始时间：</translation>
    </message>
</context>
<context>
    <name>Lives::UlmavinPage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>meeting record</source>
        <translation>会议录像</translation>
    </message>
    <message>
        <source>meeting live</source>
        <translation>会议直播</translation>
    </message>
    <message>
        <source>share me record</source>
        <translation>分享给我的录像</translation>
    </message>
    <message>
        <source>The live broadcast has been stopped.</source>
        <translation>直播已停止。</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Sure to cancel share record</source>
        <translation>确定取消分享该录像？</translation>
    </message>
</context>
<context>
    <name>Lives::UlmavinView</name>
    <message>
        <source>Please select the file path</source>
        <translation>请选择文件路径</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>The record file does not exist.</source>
        <translation>录像文件不存在。</translation>
    </message>
    <message>
        <source>The transcript is saved.</source>
        <translation>文字记录已保存。</translation>
    </message>
    <message>
        <source>The transcript could not be saved.</source>
        <translation>文字记录保存失败。</translation>
    </message>
</context>
<context>
    <name>Lives::UlmavinWidget</name>
    <message>
        <source>直播列表</source>
        <translation>直播列表</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Lives::UlmavinWidgetItem</name>
    <message>
        <source>live more</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>live View</source>
        <translation>观看</translation>
    </message>
    <message>
        <source>MeetingId: </source>
        <translation>会议号：</translation>
    </message>
    <message>
        <source>host: </source>
        <translation>主持人：</translation>
    </message>
    <message>
        <source>Start time: </source>
        <translation>开始时间：</translation>
    </message>
</context>
<context>
    <name>Lives::ZQTipNewWidget</name>
    <message>
        <source>提示窗口</source>
        <translation>提示窗口</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
</context>
</TS>
