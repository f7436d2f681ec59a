<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_CN">
<context>
    <name>Acquen</name>
    <message>
        <source>meeting Set</source>
        <translation>Meeting settings</translation>
    </message>
    <message>
        <source>Video set</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio set</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>General set</source>
        <translation>General</translation>
    </message>
    <message>
        <source>MeetingShare Set</source>
        <translation>Screen sharing</translation>
    </message>
    <message>
        <source>The setting could not be saved</source>
        <translation>The setting could not be saved</translation>
    </message>
</context>
<context>
    <name>Acquen::ModifyPwdTipWgt</name>
    <message>
        <source>Modify_Tip</source>
        <translation>Password rules</translation>
    </message>
    <message>
        <source>Btn_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To ensure the security of your account, please follow the following password rules:</source>
        <translation>To keep your account safe, follow these password rules:</translation>
    </message>
</context>
<context>
    <name>Acquen::PwdRulePolicy</name>
    <message>
        <source>Please enter</source>
        <translation>Please enter</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>contain</source>
        <translation>containing</translation>
    </message>
    <message>
        <source>errpassword</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Please enter the correct old password</source>
        <translation>Please enter the correct old password</translation>
    </message>
    <message>
        <source>Different Pwd, Please input again</source>
        <translation>The passwords differ. Please enter them again</translation>
    </message>
    <message>
        <source>Please input new Pwd</source>
        <translation>Please enter the new password</translation>
    </message>
    <message>
        <source>Please enter 6-20 letters, numbers or symbols</source>
        <translation>Please enter 6-20 letters, numbers or symbols</translation>
    </message>
    <message>
        <source>Please input old password</source>
        <translation>Please enter the old password</translation>
    </message>
    <message>
        <source>Password cannot contain</source>
        <translation>The password cannot contain</translation>
    </message>
    <message>
        <source>Account number, email address, and name case conversion is not supported</source>
        <translation>The account, e-mail address or name in any letter case is not allowed</translation>
    </message>
    <message>
        <source>Incrementing, decrementing, and repeating consecutive numbers and letters of</source>
        <translation>Rising, falling or repeated runs of digits and letters of</translation>
    </message>
    <message>
        <source>or more digits is not supported</source>
        <translation>or more characters are not allowed</translation>
    </message>
</context>
<context>
    <name>BackWgt</name>
    <message>
        <source>BackWgt</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>RPanelGeneralSetting</name>
    <message>
        <source>幻影黑</source>
        <translation>Phantom black</translation>
    </message>
    <message>
        <source>珍珠白</source>
        <translation>Pearl white</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Auto answer</source>
        <translation>Answer automatically</translation>
    </message>
    <message>
        <source>Coding ability</source>
        <translation>Encoding capacity</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Rotation Settings</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Nickname Settings</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Preview Area</source>
        <translation>Preview area</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Ultra HD</source>
        <translation>Ultra HD</translation>
    </message>
    <message>
        <source>HighDefinition</source>
        <translation>High definition</translation>
    </message>
    <message>
        <source>High Definition</source>
        <translation>High definition</translation>
    </message>
    <message>
        <source>StandardDefinition</source>
        <translation>Standard definition</translation>
    </message>
    <message>
        <source>Standard Definition</source>
        <translation>Standard definition</translation>
    </message>
    <message>
        <source>Poor equipment performance,Not recommended HD</source>
        <translation>This device is not powerful enough; high definition is not recommended</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Still use</source>
        <translation>Use it anyway</translation>
    </message>
    <message>
        <source>The setting could not be saved</source>
        <translation>The setting could not be saved</translation>
    </message>
    <message>
        <source>New meeting takes effect</source>
        <translation>Takes effect in the next meeting</translation>
    </message>
    <message>
        <source>个性装扮</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>会议皮肤</source>
        <translation>Meeting skin</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Font colour</translation>
    </message>
</context>
<context>
    <name>RPanelModifyWidget</name>
    <message>
        <source>New Name</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>Please enter a name</translation>
    </message>
    <message>
        <source>New phone</source>
        <translation>New phone number</translation>
    </message>
    <message>
        <source>Please input phone</source>
        <translation>Please enter a phone number</translation>
    </message>
    <message>
        <source>New Email</source>
        <translation>New e-mail address</translation>
    </message>
    <message>
        <source>Please input Email</source>
        <translation>Please enter an e-mail address</translation>
    </message>
    <message>
        <source>New heading</source>
        <translation>New room name</translation>
    </message>
    <message>
        <source>Please input heading</source>
        <translation>Please enter a room name</translation>
    </message>
    <message>
        <source>New meeting num</source>
        <translation>New meeting number</translation>
    </message>
    <message>
        <source>Please input meeting num</source>
        <translation>Please enter a meeting number</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>capital letters</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>lowercase letters</translation>
    </message>
    <message>
        <source>number</source>
        <translation>digits</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>special characters</translation>
    </message>
    <message>
        <source>account number</source>
        <translation>account</translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation>e-mail address</translation>
    </message>
    <message>
        <source>cell-phone number</source>
        <translation>mobile number</translation>
    </message>
    <message>
        <source>full name</source>
        <translation>full name</translation>
    </message>
    <message>
        <source>This name had login please input re_again</source>
        <translation>This name is taken. Please enter another</translation>
    </message>
    <message>
        <source>This phone had login please input re_again</source>
        <translation>This phone number is taken. Please enter another</translation>
    </message>
    <message>
        <source>This MeetingNum Duplicate</source>
        <translation>This meeting number is taken</translation>
    </message>
    <message>
        <source>NEW PHone</source>
        <translation>New phone number</translation>
    </message>
    <message>
        <source>Please Input Phone</source>
        <translation>Please enter the phone number</translation>
    </message>
    <message>
        <source>phone or email must be filled in one</source>
        <translation>Enter a phone number or an e-mail address</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Invalid e-mail address</translation>
    </message>
    <message>
        <source>Invalid phone num</source>
        <translation>Invalid phone number</translation>
    </message>
    <message>
        <source>The mailbox already exists</source>
        <translation>This e-mail address is already used</translation>
    </message>
    <message>
        <source>The phone already exists</source>
        <translation>This phone number is already used</translation>
    </message>
    <message>
        <source>The conference is being held</source>
        <translation>A meeting is in progress</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Modify Success</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>ModifyWgt_Modify</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>ModifyWgt_NewPhoneNum</source>
        <translation>New phone number</translation>
    </message>
    <message>
        <source>ModifyWgt_NewPwd</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>ModifyWgt_OldPwd</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>ModifyWgt_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>ModifyWgt_SavePwd</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Mailbox supports up to 30 characters</source>
        <translation>An e-mail address has at most 30 characters</translation>
    </message>
    <message>
        <source>Passwd error</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Please confirm input is complete</source>
        <translation>Please fill in every field</translation>
    </message>
    <message>
        <source>Please confirm the new password again</source>
        <translation>Repeat the new password</translation>
    </message>
    <message>
        <source>Please enter new password</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Please enter the correct old password</source>
        <translation>Please enter the correct current password</translation>
    </message>
    <message>
        <source>Please input correct email</source>
        <translation>Please enter a valid e-mail address</translation>
    </message>
    <message>
        <source>Please input old pwd</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Please input phone Num</source>
        <translation>Please enter a phone number</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Server error</translation>
    </message>
    <message>
        <source>please input correct email.</source>
        <translation>Please enter a valid e-mail address</translation>
    </message>
</context>
<context>
    <name>RPanelMultyCameraWgt</name>
    <message>
        <source>Camera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>Select camera</source>
        <translation>Select a camera</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 ncustom main camera</source>
        <translation>Meeting room
main camera</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 Custom auxiliary camera 1</source>
        <translation>Meeting room
auxiliary camera 1</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 Custom auxiliary camera 2</source>
        <translation>Meeting room
auxiliary camera 2</translation>
    </message>
</context>
<context>
    <name>RTriangleTipWidget</name>
    <message>
        <source>点击此处连接音频</source>
        <translation>Click here to connect audio</translation>
    </message>
</context>
<context>
    <name>SystemSettingAudioSetting</name>
    <message>
        <source>扬声器</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>音频降噪</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Closure</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Intelligent Mode</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>SystemSettingVideoSetting</name>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>镜像模式(左右翻转)</source>
        <translation>Mirror (flip left and right)</translation>
    </message>
    <message>
        <source>发送视频镜像至远端</source>
        <translation>Send the mirrored video to others</translation>
    </message>
    <message>
        <source>摄像头云台权限</source>
        <translation>Camera pan-tilt control</translation>
    </message>
    <message>
        <source>不允许主持人控制</source>
        <translation>Deny the host&apos;s control</translation>
    </message>
    <message>
        <source>允许主持人在控制前询问我</source>
        <translation>Allow the host to request control</translation>
    </message>
    <message>
        <source>允许主持人无需询问即可控制</source>
        <translation>Allow the host to control without asking</translation>
    </message>
    <message>
        <source>看不到视频画面?</source>
        <translation>No picture?</translation>
    </message>
    <message>
        <source>点击这里</source>
        <translation>Click here</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>No camera detected</translation>
    </message>
    <message>
        <source>Camera pan-tilt control</source>
        <translation>Camera pan-tilt control</translation>
    </message>
    <message>
        <source>Deny the host&apos;s control</source>
        <translation>Deny the host&apos;s control</translation>
    </message>
    <message>
        <source>Allow the host to request control</source>
        <translation>Allow the host to request control</translation>
    </message>
    <message>
        <source>Allow the host to control without asking</source>
        <translation>Allow the host to control without asking</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::MeetingCallInWindow</name>
    <message>
        <source>Incoming call</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>Is inviting you to attend the meeting ...</source>
        <translation>Is inviting you to attend the meeting ...</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioComponent</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>current no audioInput device</source>
        <translation>No microphone found</translation>
    </message>
    <message>
        <source>audio inputDevice change to mic (</source>
        <translation>The microphone is now (</translation>
    </message>
    <message>
        <source>current no audioOutput device</source>
        <translation>No speaker found</translation>
    </message>
    <message>
        <source>audio outPutdevice change to spaker (</source>
        <translation>The speaker is now (</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioDeviceMenu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>MicList</source>
        <translation>Microphones</translation>
    </message>
    <message>
        <source>SpeakerList</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>AudioSet</source>
        <translation>Audio settings</translation>
    </message>
    <message>
        <source>Disconnect Audio</source>
        <translation>Disconnect audio</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioSwitchComponent</name>
    <message>
        <source>Connect Audio</source>
        <translation>Connect audio</translation>
    </message>
    <message>
        <source>Click here to connect audio</source>
        <translation>Click here to connect audio</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>连接音频</source>
        <translation>Connect audio</translation>
    </message>
    <message>
        <source>开启麦克风</source>
        <translation>Turn on the microphone</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PC audio will connect for you, and once     connect, you can hear the sound in the meeting normally.</source>
        <translation>The computer&apos;s audio will be connected for you; once it is, you hear the meeting.</translation>
    </message>
    <message>
        <source>If you want to speak, please turn on the microphone</source>
        <translation>To speak, turn on the microphone</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RDeviceSelectItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RDeviceSettingComponent</name>
    <message>
        <source>Tipst</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>1.When there is a background audio playback,</source>
        <translation>1. While background audio is playing,</translation>
    </message>
    <message>
        <source>turn off the audio noise cancellation</source>
        <translation>turn noise reduction off</translation>
    </message>
    <message>
        <source>2.If the environment is noisy, use intelligent mode</source>
        <translation>2. In a noisy place, use the intelligent mode</translation>
    </message>
    <message>
        <source>Follow the steps below to detect</source>
        <translation>Check the following</translation>
    </message>
    <message>
        <source>1.Make sure your camera is plugged in and turned on</source>
        <translation>1. Make sure your camera is plugged in and turned on</translation>
    </message>
    <message>
        <source>2.Please change a USB port to connect your camera</source>
        <translation>2. Plug your camera into another USB port</translation>
    </message>
    <message>
        <source>3.Detect video options to use your camera correctly</source>
        <translation>3. Check the video options so that your camera is used</translation>
    </message>
    <message>
        <source>4.Make sure no other program is using your camera</source>
        <translation>4. Make sure no other program is using your camera</translation>
    </message>
    <message>
        <source>5.Restart your computer</source>
        <translation>5. Restart your computer</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelRecvStreamInfo</name>
    <message>
        <source>Statistic_Info</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>统计信息</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video collection parameters</source>
        <translation>Capture parameters</translation>
    </message>
    <message>
        <source>resolution ratio:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Evaluation of bandwidth</source>
        <translation>Estimated bandwidth</translation>
    </message>
    <message>
        <source>Send Audio</source>
        <translation>Audio sent</translation>
    </message>
    <message>
        <source>Recv Audio</source>
        <translation>Audio received</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Coder rate</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Sampling rate</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Packet loss</translation>
    </message>
    <message>
        <source>Termination ID</source>
        <translation>Terminal ID</translation>
    </message>
    <message>
        <source>Send Video</source>
        <translation>Video sent</translation>
    </message>
    <message>
        <source>Recv Video</source>
        <translation>Video received</translation>
    </message>
    <message>
        <source>Code rate</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Packet loss rate</source>
        <translation>Packet loss rate</translation>
    </message>
    <message>
        <source>Min stream</source>
        <translation>Low stream</translation>
    </message>
    <message>
        <source>Mid stream</source>
        <translation>Middle stream</translation>
    </message>
    <message>
        <source>Max stream</source>
        <translation>High stream</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sharing</translation>
    </message>
    <message>
        <source>collection type:</source>
        <translation>Capture type:</translation>
    </message>
    <message>
        <source>encoding type:</source>
        <translation>Encoding type:</translation>
    </message>
    <message>
        <source>downlink bandwidth:</source>
        <translation>Downlink bandwidth:</translation>
    </message>
    <message>
        <source>uplink bandwidth:</source>
        <translation>Uplink bandwidth:</translation>
    </message>
    <message>
        <source>acquisition time:</source>
        <translation>Capture time:</translation>
    </message>
    <message>
        <source>frame rate:</source>
        <translation>Frame rate:</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RStaticspageComponent</name>
    <message>
        <source>statistical information</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoComponent</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoCtrPTZWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoDeviceMenu</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VideoList</source>
        <translation>Cameras</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::SystemSettingRTipDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
</TS>
