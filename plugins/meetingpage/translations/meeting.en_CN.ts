<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Pelmark::ClipBoardMananger</name>
    <message>
        <source>meeting info</source>
        <translation>Meeting information</translation>
    </message>
    <message>
        <source>预约会议成功</source>
        <translation>Meeting scheduled</translation>
    </message>
    <message>
        <source>复制到剪切板</source>
        <translation>Copy to clipboard</translation>
    </message>
</context>
<context>
    <name>Pelmark::ConcurrentListWgt</name>
    <message>
        <source>I Know</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>available concurrency</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>EndTime</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>Pelmark::CustomTimescrollBase</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Pelmark::DeleteMeetWidget</name>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Detele Meet</source>
        <translation>Delete meeting</translation>
    </message>
    <message>
        <source>confirm delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Pelmark::JoinMeetingPage</name>
    <message>
        <source>join meeting</source>
        <translation>Join Meeting</translation>
    </message>
    <message>
        <source>return meeting</source>
        <translation>Return to Meeting</translation>
    </message>
    <message>
        <source>Please enter the conference number</source>
        <translation>Enter the meeting number</translation>
    </message>
    <message>
        <source>Mute on joining</source>
        <translation>Mute on joining</translation>
    </message>
    <message>
        <source>Membership turns off the camera</source>
        <translation>Camera off on joining</translation>
    </message>
    <message>
        <source>Disconnect Audio</source>
        <translation>Disconnect audio</translation>
    </message>
    <message>
        <source>meeting password</source>
        <translation>Meeting password</translation>
    </message>
    <message>
        <source>Please input meeting password</source>
        <translation>Enter the meeting password</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Warm prompt</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>The audio device is disconnected, and you will not be able to speak or hear the in-meeting sound. If necessary, you can manually connect the audio in the meeting to recover.</source>
        <translation>With the audio devices disconnected you can neither speak nor hear the meeting. You can connect the audio again from inside the meeting.</translation>
    </message>
</context>
<context>
    <name>Pelmark::ListWidget</name>
    <message>
        <source>HomePage</source>
        <translation>HomePage</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetDetialPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>None</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>host man</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>meet type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>ASR</source>
        <translation>Speech recognition</translation>
    </message>
    <message>
        <source>start time</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Meeting duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Repetition frequency</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>End with date</source>
        <translation>Ends on</translation>
    </message>
    <message>
        <source>Meeting attribute</source>
        <translation>Meeting options</translation>
    </message>
    <message>
        <source>Set the meeting password</source>
        <translation>Meeting password</translation>
    </message>
    <message>
        <source>Set the moderator password</source>
        <translation>Host password</translation>
    </message>
    <message>
        <source>Automatically mute after joining</source>
        <translation>Mute participants on entry</translation>
    </message>
    <message>
        <source>Automatically close the video after joining the conference</source>
        <translation>Camera off on entry</translation>
    </message>
    <message>
        <source>Automatic recording after the meeting is turned on</source>
        <translation>Record automatically when the meeting starts</translation>
    </message>
    <message>
        <source>Conference security mode</source>
        <translation>Secure meeting</translation>
    </message>
    <message>
        <source>SM4 encryption</source>
        <translation>SM4 encryption</translation>
    </message>
    <message>
        <source>AES128 encryption</source>
        <translation>AES128 encryption</translation>
    </message>
    <message>
        <source>Turn on call waiting</source>
        <translation>Call waiting</translation>
    </message>
    <message>
        <source>Only the host enters the meeting</source>
        <translation>Only the host can start the meeting</translation>
    </message>
    <message>
        <source>Display Share Watermark</source>
        <translation>Watermark on shared screens</translation>
    </message>
    <message>
        <source>Display Share WaterMark</source>
        <translation>Watermark on shared screens</translation>
    </message>
    <message>
        <source>record definition</source>
        <translation>Recording quality</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>More details</translation>
    </message>
    <message>
        <source>join meet</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Conference terminal</source>
        <translation>Room systems</translation>
    </message>
    <message>
        <source>Conference terminal(</source>
        <translation>Room systems (</translation>
    </message>
    <message>
        <source>participant</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>participant(</source>
        <translation>Participants (</translation>
    </message>
    <message>
        <source>No conference terminal selected yet</source>
        <translation>No room system chosen yet</translation>
    </message>
    <message>
        <source>Have not chosen participants yet</source>
        <translation>No participants chosen yet</translation>
    </message>
    <message>
        <source>method to informe</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>SMS notification</source>
        <translation>Text message</translation>
    </message>
    <message>
        <source>E-mail notification</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>  Permanent meeting</source>
        <translation>  Permanent meeting</translation>
    </message>
    <message>
        <source>  One-time meeting</source>
        <translation>  One-time meeting</translation>
    </message>
    <message>
        <source>Periodicity meeting</source>
        <translation>Recurring meeting</translation>
    </message>
    <message>
        <source>hour</source>
        <translation> h </translation>
    </message>
    <message>
        <source>minute</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>Every working day</source>
        <translation>Every working day</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>Weekly </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>Monthly </translation>
    </message>
    <message>
        <source>day</source>
        <translation>day</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetListHistoryItem</name>
    <message>
        <source>period</source>
        <translation>Recurring</translation>
    </message>
    <message>
        <source>MeetingId  </source>
        <translation>Meeting ID  </translation>
    </message>
    <message>
        <source>Host  </source>
        <translation>Host  </translation>
    </message>
    <message>
        <source>Has started</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Starts in </translation>
    </message>
    <message>
        <source>minute</source>
        <translation> min </translation>
    </message>
    <message>
        <source>second</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Start time </source>
        <translation>Starts </translation>
    </message>
    <message>
        <source>MoreBtn</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Join Meeting  </source>
        <translation>Join</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetListWidget</name>
    <message>
        <source>loading,Please later...</source>
        <translation>Loading, please wait…</translation>
    </message>
    <message>
        <source>Meet List(</source>
        <translation>All meetings (</translation>
    </message>
    <message>
        <source>I arranged(</source>
        <translation>Scheduled by me (</translation>
    </message>
    <message>
        <source>You are already in the meeting</source>
        <translation>You are already in a meeting</translation>
    </message>
    <message>
        <source>Share link copied</source>
        <translation>Invitation copied</translation>
    </message>
    <message>
        <source>Click the link to join the meeting</source>
        <translation>Click the link to join the meeting</translation>
    </message>
    <message>
        <source>Intranet membership address</source>
        <translation>Intranet link:</translation>
    </message>
    <message>
        <source>Agent enrollment address</source>
        <translation>Proxy link:</translation>
    </message>
    <message>
        <source>The share link could not be made: the service address is unknown</source>
        <translation>The invitation could not be made: the service address is unknown</translation>
    </message>
    <message>
        <source>meetlist EditLeave</source>
        <translation>Leave editing</translation>
    </message>
    <message>
        <source>The meeting information has not been saved. Do you confirm leaving?</source>
        <translation>The meeting has not been saved. Leave anyway?</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetingHistoryDetialPage</name>
    <message>
        <source>会议详情</source>
        <translation>Meeting details</translation>
    </message>
    <message>
        <source>meet detial</source>
        <translation>Meeting details</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetingHistoryWidget</name>
    <message>
        <source>Meeting history</source>
        <translation>Recent meetings</translation>
    </message>
    <message>
        <source>No minutes yet</source>
        <translation>No meetings joined yet</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>hour</source>
        <translation> h </translation>
    </message>
    <message>
        <source>Minute</source>
        <translation> min</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetingPageHead</name>
    <message>
        <source>return</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>Pelmark::MeetingWidget</name>
    <message>
        <source>Address book data is not downloaded, you need to download before use</source>
        <translation>The address book has not been downloaded yet; download it before use</translation>
    </message>
    <message>
        <source>Address book data downloading, please try again later</source>
        <translation>The address book is downloading; please try again later</translation>
    </message>
    <message>
        <source>Data loading, please try again later</source>
        <translation>Loading; please try again later</translation>
    </message>
    <message>
        <source>join meeting</source>
        <translation>Join Meeting</translation>
    </message>
    <message>
        <source>start meeting</source>
        <translation>Start Meeting</translation>
    </message>
    <message>
        <source>Schedult meeting</source>
        <translation>Schedule Meeting</translation>
    </message>
    <message>
        <source>meet list</source>
        <translation>Meeting List</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>meeting</source>
        <translation>&apos;s meeting</translation>
    </message>
    <message>
        <source>Server connection exception</source>
        <translation>Server connection exception</translation>
    </message>
    <message>
        <source>Enter meeting failed</source>
        <translation>Failed to join the meeting</translation>
    </message>
    <message>
        <source>The meeting does not exist</source>
        <translation>The meeting does not exist</translation>
    </message>
    <message>
        <source>Wrong meeting password</source>
        <translation>Wrong meeting password</translation>
    </message>
    <message>
        <source>The login has expired, please log in again</source>
        <translation>The login has expired, please log in again</translation>
    </message>
    <message>
        <source>MessageNotice</source>
        <translation>Text message</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>Every working day</source>
        <translation>Every working day</translation>
    </message>
    <message>
        <source>EmailNotice</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>delete successed</source>
        <translation>Meeting deleted</translation>
    </message>
    <message>
        <source>invite info has copy</source>
        <translation>Invitation copied</translation>
    </message>
    <message>
        <source>create sucessed</source>
        <translation>Meeting scheduled</translation>
    </message>
    <message>
        <source>create failed</source>
        <translation>The meeting could not be scheduled</translation>
    </message>
    <message>
        <source>update sucess</source>
        <translation>Meeting updated</translation>
    </message>
    <message>
        <source>update failed</source>
        <translation>The meeting could not be updated</translation>
    </message>
    <message>
        <source>Get Meet detial failed</source>
        <translation>The meeting details could not be read</translation>
    </message>
    <message>
        <source>The meeting has started and cannot be modified</source>
        <translation>The meeting has started and cannot be changed</translation>
    </message>
</context>
<context>
    <name>Pelmark::NoMeetListHistoyPage</name>
    <message>
        <source>Conference list is empty</source>
        <translation>No meetings scheduled</translation>
    </message>
</context>
<context>
    <name>Pelmark::ParticipantClickedWgt</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Pelmark::PelmarkTitleBarWidget</name>
    <message>
        <source>PelmarkTitleBarWidget</source>
        <translation>PelmarkTitleBarWidget</translation>
    </message>
</context>
<context>
    <name>Pelmark::QCustomCalendarTimeWidget</name>
    <message>
        <source>1month</source>
        <translation>January</translation>
    </message>
    <message>
        <source>2month</source>
        <translation>February</translation>
    </message>
    <message>
        <source>3month</source>
        <translation>March</translation>
    </message>
    <message>
        <source>4month</source>
        <translation>April</translation>
    </message>
    <message>
        <source>5month</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6month</source>
        <translation>June</translation>
    </message>
    <message>
        <source>7month</source>
        <translation>July</translation>
    </message>
    <message>
        <source>8month</source>
        <translation>August</translation>
    </message>
    <message>
        <source>9month</source>
        <translation>September</translation>
    </message>
    <message>
        <source>10month</source>
        <translation>October</translation>
    </message>
    <message>
        <source>11month</source>
        <translation>November</translation>
    </message>
    <message>
        <source>12month</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1  %2year</source>
        <translation>%1  %2</translation>
    </message>
</context>
<context>
    <name>Pelmark::ScheduMeetingParticipantWgt</name>
    <message>
        <source>Clean</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>Pelmark::ScheduleMeeting</name>
    <message>
        <source>Conference terminal</source>
        <translation>Room systems</translation>
    </message>
    <message>
        <source>Leave the meeting page</source>
        <translation>Leave this page</translation>
    </message>
    <message>
        <source>The current content will not be saved after leaving. Are you sure to leave?</source>
        <translation>What you entered will not be kept. Leave anyway?</translation>
    </message>
    <message>
        <source>ScheduleMeeting</source>
        <translation>Schedule Meeting</translation>
    </message>
    <message>
        <source>MeetingTheme</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Please inpute meeting Theme</source>
        <translation>Enter the meeting subject</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>hour</source>
        <translation> h </translation>
    </message>
    <message>
        <source>minute</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Meeting password</source>
        <translation>Meeting password</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Edit meeting</source>
        <translation>Edit Meeting</translation>
    </message>
    <message>
        <source>The meeting should not start later than the current time</source>
        <translation>The meeting cannot start before now</translation>
    </message>
    <message>
        <source>The start time must be earlier than the end time</source>
        <translation>The meeting must end after it starts</translation>
    </message>
    <message>
        <source>Please input meeting password</source>
        <translation>Enter the meeting password</translation>
    </message>
    <message>
        <source>MeetType</source>
        <translation>Meeting type</translation>
    </message>
    <message>
        <source>MeetingID</source>
        <translation>Meeting number</translation>
    </message>
    <message>
        <source>Please input meeting ID</source>
        <translation>1 to 12 digits</translation>
    </message>
    <message>
        <source>Using RandomMeetingNum</source>
        <translation>Assign a number</translation>
    </message>
    <message>
        <source>ASR</source>
        <translation>Speech to text</translation>
    </message>
    <message>
        <source>MeetMode</source>
        <translation>Meeting mode</translation>
    </message>
    <message>
        <source>Permanent meeting</source>
        <translation>Permanent meeting</translation>
    </message>
    <message>
        <source>One time meeting</source>
        <translation>One-time meeting</translation>
    </message>
    <message>
        <source>Periodicity meeting</source>
        <translation>Recurring meeting</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Normal mode</translation>
    </message>
    <message>
        <source>Seminar mode</source>
        <translation>Seminar mode</translation>
    </message>
    <message>
        <source>RepeatRate</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>EndAtTime</source>
        <translation>Ends on</translation>
    </message>
    <message>
        <source>Up to 90 days</source>
        <translation>At most 90 days, until </translation>
    </message>
    <message>
        <source>i know</source>
        <translation>I know</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>Every working day</source>
        <translation>Every working day</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>Weekly </translation>
    </message>
    <message>
        <source>every month</source>
        <translation>Monthly </translation>
    </message>
    <message>
        <source>day</source>
        <translation>day</translation>
    </message>
    <message>
        <source>attendee</source>
        <translation>Attendees</translation>
    </message>
    <message>
        <source>guest</source>
        <translation>Guests</translation>
    </message>
    <message>
        <source>audience</source>
        <translation>Audience</translation>
    </message>
    <message>
        <source>details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>NoticeType</source>
        <translation>Notify by</translation>
    </message>
    <message>
        <source>current</source>
        <translation>This </translation>
    </message>
    <message>
        <source>first</source>
        <translation>first </translation>
    </message>
    <message>
        <source>One time meet</source>
        <translation>one-time meeting</translation>
    </message>
    <message>
        <source>Periodicity meet</source>
        <translation>recurring meeting</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>, time</translation>
    </message>
    <message>
        <source>available concurrency</source>
        <translation>Available concurrency</translation>
    </message>
    <message>
        <source>Please enter 4-6 digits host password</source>
        <translation>Enter a host password of 4 to 6 digits</translation>
    </message>
    <message>
        <source>Commit</source>
        <comment>saves the changes of a scheduled meeting</comment>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Please enter 4-6 digits meeting password</source>
        <translation>4 to 6 digits</translation>
    </message>
</context>
<context>
    <name>Pelmark::ScheduleMeetingAttribute</name>
    <message>
        <source>Conference attribute</source>
        <translation>Meeting options</translation>
    </message>
    <message>
        <source>Set the host password</source>
        <translation>Host password</translation>
    </message>
    <message>
        <source>Please enter 4-6 digits host password</source>
        <translation>Enter a host password of 4 to 6 digits</translation>
    </message>
    <message>
        <source>The meeting is automatically muted</source>
        <translation>Mute participants on entry</translation>
    </message>
    <message>
        <source>Membership automatically turns off the camera</source>
        <translation>Camera off on entry</translation>
    </message>
    <message>
        <source>Automatic recording after the meeting is turned on</source>
        <translation>Record automatically when the meeting starts</translation>
    </message>
    <message>
        <source>record definition</source>
        <translation>Recording quality</translation>
    </message>
    <message>
        <source>720</source>
        <translation>720p</translation>
    </message>
    <message>
        <source>1080</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>Conference security mode</source>
        <translation>Secure meeting</translation>
    </message>
    <message>
        <source>SM4 encryption</source>
        <translation>SM4 encryption</translation>
    </message>
    <message>
        <source>AES128 encryption</source>
        <translation>AES128 encryption</translation>
    </message>
    <message>
        <source>Only the moderator can start a meeting</source>
        <translation>Only the host can start the meeting</translation>
    </message>
    <message>
        <source>Display Share Watermark</source>
        <translation>Watermark on shared screens</translation>
    </message>
    <message>
        <source>Turn on the call waiting function</source>
        <translation>Waiting room</translation>
    </message>
    <message>
        <source>advanced option</source>
        <translation>Advanced options</translation>
    </message>
</context>
<context>
    <name>Pelmark::StartMeetingPage</name>
    <message>
        <source>start meeting</source>
        <translation>Start Meeting</translation>
    </message>
    <message>
        <source>return meeting</source>
        <translation>Return to Meeting</translation>
    </message>
    <message>
        <source>My exclusive conference number</source>
        <translation>My personal meeting number</translation>
    </message>
    <message>
        <source>No dedicated conference number is specified. The system will assign it to you randomly;</source>
        <translation>No personal meeting number is set; the system assigns one at random.</translation>
    </message>
    <message>
        <source>Personal Information Settings</source>
        <translation>Personal information settings</translation>
    </message>
    <message>
        <source>Mute on joining</source>
        <translation>Mute on joining</translation>
    </message>
    <message>
        <source>Membership turns off the camera</source>
        <translation>Camera off on joining</translation>
    </message>
    <message>
        <source>(If you need to specify, please switch to</source>
        <translation>(To choose one, go to </translation>
    </message>
    <message>
        <source>Specify)</source>
        <translation> to choose it)</translation>
    </message>
</context>
<context>
    <name>Pelmark::scheduleMeetingClickedWgt</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
