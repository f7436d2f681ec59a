<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>Lives::PelmarkRecordPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>There&apos;s no record file yet</source>
        <translation>No recordings yet</translation>
    </message>
    <message>
        <source>The recording file does not exist and the operation failed</source>
        <translation>The recording file does not exist and the operation failed</translation>
    </message>
    <message>
        <source>The recordings could not be loaded. Please try again later.</source>
        <translation>The recordings could not be loaded. Please try again later.</translation>
    </message>
</context>
<context>
    <name>Lives::PelmarkRecordParentPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Lives::RLPTitleBar</name>
    <message>
        <source>Live details</source>
        <translation>Live details</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>max</source>
        <translation>Maximize</translation>
    </message>
</context>
<context>
    <name>Lives::RLiveBottomBar</name>
    <message>
        <source>Exit full screen</source>
        <translation>Exit full screen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Living</source>
        <translation>Living</translation>
    </message>
</context>
<context>
    <name>Lives::RLiveDetailsWidget</name>
    <message>
        <source>chairman</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>startTime</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Live is introduced</source>
        <translation>About the live</translation>
    </message>
    <message>
        <source>Watch the live</source>
        <translation>Watch the live</translation>
    </message>
    <message>
        <source>live detail</source>
        <translation>Live details</translation>
    </message>
    <message>
        <source>MeetingId: </source>
        <translation>Meeting ID: </translation>
    </message>
</context>
<context>
    <name>Lives::RLiveEmptyPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>There&apos;s no live stream yet~</source>
        <translation>No live broadcasts yet</translation>
    </message>
</context>
<context>
    <name>Lives::RLivePasswordBox</name>
    <message>
        <source>Enter the password for live</source>
        <translation>Enter the live&apos;s password</translation>
    </message>
    <message>
        <source>Live of the password</source>
        <translation>Live password</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>Lives::RLiveWaitPagee</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>loading,Please later...</source>
        <translation>Loading, please wait...</translation>
    </message>
</context>
<context>
    <name>Lives::RLiveWatchPlayer</name>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>The live stream link is empty!</source>
        <translation>The live stream link is empty!</translation>
    </message>
    <message>
        <source>Live link copied to clipboard!</source>
        <translation>Live link copied to clipboard!</translation>
    </message>
</context>
<context>
    <name>Lives::RMoreWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>create file</source>
        <translation>Create transcript</translation>
    </message>
    <message>
        <source>download file</source>
        <translation>Download transcript</translation>
    </message>
    <message>
        <source>recreate file</source>
        <translation>Create transcript again</translation>
    </message>
    <message>
        <source>is creating</source>
        <translation>Creating...</translation>
    </message>
    <message>
        <source>live details</source>
        <translation>Live details</translation>
    </message>
    <message>
        <source>share record</source>
        <translation>Share recording</translation>
    </message>
    <message>
        <source>cancel share</source>
        <translation>Stop sharing</translation>
    </message>
</context>
<context>
    <name>Lives::RRecordDetailsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>startTime</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>endTime</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>record detail</source>
        <translation>Recording details</translation>
    </message>
    <message>
        <source>watch recored</source>
        <translation>Watch recording</translation>
    </message>
    <message>
        <source>create word record</source>
        <translation>Create transcript</translation>
    </message>
    <message>
        <source>is creating record</source>
        <translation>Creating transcript...</translation>
    </message>
    <message>
        <source>download record</source>
        <translation>Download transcript</translation>
    </message>
</context>
<context>
    <name>Lives::RRecordlistWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Lives::RRecordlistWidgetItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>More</translation>
    </message>
    <message>
        <source>View record</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>MeetingId: </source>
        <translation>Meeting ID: </translation>
    </message>
    <message>
        <source>host: </source>
        <translation>Host: </translation>
    </message>
    <message>
        <source>Start time: </source>
        <translation>Start time: </translation>
    </message>
</context>
<context>
    <name>Lives::UlmavinPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>meeting record</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>meeting live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>share me record</source>
        <translation>Shared with me</translation>
    </message>
    <message>
        <source>The live broadcast has been stopped.</source>
        <translation>The live broadcast has been stopped.</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sure to cancel share record</source>
        <translation>Stop sharing this recording?</translation>
    </message>
</context>
<context>
    <name>Lives::UlmavinView</name>
    <message>
        <source>Please select the file path</source>
        <translation>Please select the file path</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>The record file does not exist.</source>
        <translation>The record file does not exist.</translation>
    </message>
    <message>
        <source>The transcript is saved.</source>
        <translation>The transcript is saved.</translation>
    </message>
    <message>
        <source>The transcript could not be saved.</source>
        <translation>The transcript could not be saved.</translation>
    </message>
</context>
<context>
    <name>Lives::UlmavinWidget</name>
    <message>
        <source>直播列表</source>
        <translation>Live list</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Lives::UlmavinWidgetItem</name>
    <message>
        <source>live more</source>
        <translation>More</translation>
    </message>
    <message>
        <source>live View</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>MeetingId: </source>
        <translation>Meeting ID: </translation>
    </message>
    <message>
        <source>host: </source>
        <translation>Host: </translation>
    </message>
    <message>
        <source>Start time: </source>
        <translation>Start time: </translation>
    </message>
</context>
<context>
    <name>Lives::ZQTipNewWidget</name>
    <message>
        <source>提示窗口</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
