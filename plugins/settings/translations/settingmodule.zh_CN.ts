<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Acquen</name>
    <message>
        <source>meeting Set</source>
        <translation>会议设置</translation>
    </message>
    <message>
        <source>Video set</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio set</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>General set</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>MeetingShare Set</source>
        <translation>屏幕共享</translation>
    </message>
    <message>
        <source>The setting could not be saved</source>
        <translation>设置未能保存</translation>
    </message>
</context>
<context>
    <name>Acquen::ModifyPwdTipWgt</name>
    <message>
        <source>Modify_Tip</source>
        <translation>密码规则</translation>
    </message>
    <message>
        <source>Btn_Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>To ensure the security of your account, please follow the following password rules:</source>
        <translation>为保证账号安全，请遵循以下密码规则：</translation>
    </message>
</context>
<context>
    <name>Acquen::PwdRulePolicy</name>
    <message>
        <source>Please enter</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>位</translation>
    </message>
    <message>
        <source>contain</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>errpassword</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Please enter the correct old password</source>
        <translation>请输入正确的旧密码</translation>
    </message>
    <message>
        <source>Different Pwd, Please input again</source>
        <translation>两次输入的密码不一致，请重新输入</translation>
    </message>
    <message>
        <source>Please input new Pwd</source>
        <translation>请输入新密码</translation>
    </message>
    <message>
        <source>Please enter 6-20 letters, numbers or symbols</source>
        <translation>请输入6-20位字母、数字或符号</translation>
    </message>
    <message>
        <source>Please input old password</source>
        <translation>请输入旧密码</translation>
    </message>
    <message>
        <source>Password cannot contain</source>
        <translation>密码不能包含</translation>
    </message>
    <message>
        <source>Account number, email address, and name case conversion is not supported</source>
        <translation>不支持账号、邮箱和姓名的大小写变换</translation>
    </message>
    <message>
        <source>Incrementing, decrementing, and repeating consecutive numbers and letters of</source>
        <translation>不支持连续递增、递减或重复的数字和字母</translation>
    </message>
    <message>
        <source>or more digits is not supported</source>
        <translation>位及以上</translation>
    </message>
</context>
<context>
    <name>BackWgt</name>
    <message>
        <source>BackWgt</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>RPanelGeneralSetting</name>
    <message>
        <source>幻影黑</source>
        <translation>幻影黑</translation>
    </message>
    <message>
        <source>珍珠白</source>
        <translation>珍珠白</translation>
    </message>
    <message>
        <source>Call Settings</source>
        <translation>呼叫设置</translation>
    </message>
    <message>
        <source>Auto answer</source>
        <translation>自动应答</translation>
    </message>
    <message>
        <source>Coding ability</source>
        <translation>编码能力</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>清晰度</translation>
    </message>
    <message>
        <source>Rotation Settings</source>
        <translation>轮询设置</translation>
    </message>
    <message>
        <source>Time Interval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>Nickname Settings</source>
        <translation>昵称设置</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>昵称</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Preview Area</source>
        <translation>预览区域</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Ultra HD</source>
        <translation>超高清</translation>
    </message>
    <message>
        <source>HighDefinition</source>
        <translation>高清</translation>
    </message>
    <message>
        <source>High Definition</source>
        <translation>高清</translation>
    </message>
    <message>
        <source>StandardDefinition</source>
        <translation>标清</translation>
    </message>
    <message>
        <source>Standard Definition</source>
        <translation>标清</translation>
    </message>
    <message>
        <source>Poor equipment performance,Not recommended HD</source>
        <translation>设备性能较差，不建议使用高清</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Still use</source>
        <translation>仍然使用</translation>
    </message>
    <message>
        <source>The setting could not be saved</source>
        <translation>设置未能保存</translation>
    </message>
    <message>
        <source>New meeting takes effect</source>
        <translation>新会议生效</translation>
    </message>
    <message>
        <source>个性装扮</source>
        <translation>个性装扮</translation>
    </message>
    <message>
        <source>会议皮肤</source>
        <translation>会议皮肤</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 像素</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
</context>
<context>
    <name>RPanelModifyWidget</name>
    <message>
        <source>New Name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>Please input name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>New phone</source>
        <translation>新手机号</translation>
    </message>
    <message>
        <source>Please input phone</source>
        <translation>请输入手机号</translation>
    </message>
    <message>
        <source>New Email</source>
        <translation>新邮箱</translation>
    </message>
    <message>
        <source>Please input Email</source>
        <translation>请输入邮箱</translation>
    </message>
    <message>
        <source>New heading</source>
        <translation>新会议室名称</translation>
    </message>
    <message>
        <source>Please input heading</source>
        <translation>请输入会议室名称</translation>
    </message>
    <message>
        <source>New meeting num</source>
        <translation>新会议号</translation>
    </message>
    <message>
        <source>Please input meeting num</source>
        <translation>请输入会议号</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>大写字母</translation>
    </message>
    <message>
        <source>Lowercase letters</source>
        <translation>小写字母</translation>
    </message>
    <message>
        <source>number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>特殊字符</translation>
    </message>
    <message>
        <source>account number</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>e-mail address</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>cell-phone number</source>
        <translation>手机号</translation>
    </message>
    <message>
        <source>full name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>This name had login please input re_again</source>
        <translation>该名称已被使用，请重新输入</translation>
    </message>
    <message>
        <source>This phone had login please input re_again</source>
        <translation>该手机号已被使用，请重新输入</translation>
    </message>
    <message>
        <source>This MeetingNum Duplicate</source>
        <translation>该会议号已被使用</translation>
    </message>
    <message>
        <source>NEW PHone</source>
        <translation>新手机号</translation>
    </message>
    <message>
        <source>Please Input Phone</source>
        <translation>请输入手机号</translation>
    </message>
    <message>
        <source>phone or email must be filled in one</source>
        <translation>手机号和邮箱至少填写一项</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>邮箱地址无效</translation>
    </message>
    <message>
        <source>Invalid phone num</source>
        <translation>手机号无效</translation>
    </message>
    <message>
        <source>The mailbox already exists</source>
        <translation>该邮箱已存在</translation>
    </message>
    <message>
        <source>The phone already exists</source>
        <translation>该手机号已存在</translation>
    </message>
    <message>
        <source>The conference is being held</source>
        <translation>会议正在进行中</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Success</source>
        <translation>修改成功</translation>
    </message>
    <message>
        <source>ModifyWgt_Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>ModifyWgt_NewPhoneNum</source>
        <translation>新手机号</translation>
    </message>
    <message>
        <source>ModifyWgt_NewPwd</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>ModifyWgt_OldPwd</source>
        <translation>原密码</translation>
    </message>
    <message>
        <source>ModifyWgt_Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>ModifyWgt_SavePwd</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Mailbox supports up to 30 characters</source>
        <translation>邮箱最多支持30个字符</translation>
    </message>
    <message>
        <source>Passwd error</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Please confirm input is complete</source>
        <translation>请确认输入完整</translation>
    </message>
    <message>
        <source>Please confirm the new password again</source>
        <translation>请再次输入新密码</translation>
    </message>
    <message>
        <source>Please enter new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message>
        <source>Please enter the correct old password</source>
        <translation>请输入正确的原密码</translation>
    </message>
    <message>
        <source>Please input correct email</source>
        <translation>请输入正确的邮箱</translation>
    </message>
    <message>
        <source>Please input old pwd</source>
        <translation>请输入原密码</translation>
    </message>
    <message>
        <source>Please input phone Num</source>
        <translation>请输入手机号</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>服务器错误</translation>
    </message>
    <message>
        <source>please input correct email.</source>
        <translation>请输入正确的邮箱</translation>
    </message>
</context>
<context>
    <name>RPanelMultyCameraWgt</name>
    <message>
        <source>Camera %1</source>
        <translation>摄像头%1</translation>
    </message>
    <message>
        <source>Select camera</source>
        <translation>选择摄像头</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 ncustom main camera</source>
        <translation>会议室
主摄像头</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 Custom auxiliary camera 1</source>
        <translation>会议室
辅助摄像头1</translation>
    </message>
    <message>
        <source>Kelmora...Meeting room
 Custom auxiliary camera 2</source>
        <translation>会议室
辅助摄像头2</translation>
    </message>
</context>
<context>
    <name>RTriangleTipWidget</name>
    <message>
        <source>点击此处连接音频</source>
        <translation>点击此处连接音频</translation>
    </message>
</context>
<context>
    <name>SystemSettingAudioSetting</name>
    <message>
        <source>扬声器</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>音频降噪</source>
        <translation>音频降噪</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Closure</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>标准模式</translation>
    </message>
    <message>
        <source>Intelligent Mode</source>
        <translation>智能模式</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>SystemSettingVideoSetting</name>
    <message>
        <source>摄像头</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>镜像模式(左右翻转)</source>
        <translation>镜像模式(左右翻转)</translation>
    </message>
    <message>
        <source>发送视频镜像至远端</source>
        <translation>发送视频镜像至远端</translation>
    </message>
    <message>
        <source>摄像头云台权限</source>
        <translation>摄像头云台权限</translation>
    </message>
    <message>
        <source>不允许主持人控制</source>
        <translation>不允许主持人控制</translation>
    </message>
    <message>
        <source>允许主持人在控制前询问我</source>
        <translation>允许主持人在控制前询问我</translation>
    </message>
    <message>
        <source>允许主持人无需询问即可控制</source>
        <translation>允许主持人无需询问即可控制</translation>
    </message>
    <message>
        <source>看不到视频画面?</source>
        <translation>看不到视频画面?</translation>
    </message>
    <message>
        <source>点击这里</source>
        <translation>点击这里</translation>
    </message>
    <message>
        <source>No camera detected</source>
        <translation>未检测到摄像头</translation>
    </message>
    <message>
        <source>Camera pan-tilt control</source>
        <translation>摄像头云台权限</translation>
    </message>
    <message>
        <source>Deny the host&apos;s control</source>
        <translation>不允许主持人控制</translation>
    </message>
    <message>
        <source>Allow the host to request control</source>
        <translation>允许主持人在控制前询问我</translation>
    </message>
    <message>
        <source>Allow the host to control without asking</source>
        <translation>允许主持人无需询问即可控制</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::MeetingCallInWindow</name>
    <message>
        <source>Incoming call</source>
        <translation>来电</translation>
    </message>
    <message>
        <source>Is inviting you to attend the meeting ...</source>
        <translation>正在邀请您参加会议…</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioComponent</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>current no audioInput device</source>
        <translation>当前没有音频输入设备</translation>
    </message>
    <message>
        <source>audio inputDevice change to mic (</source>
        <translation>音频输入设备已切换为麦克风（</translation>
    </message>
    <message>
        <source>current no audioOutput device</source>
        <translation>当前没有音频输出设备</translation>
    </message>
    <message>
        <source>audio outPutdevice change to spaker (</source>
        <translation>音频输出设备已切换为扬声器（</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioDeviceMenu</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>MicList</source>
        <translation>麦克风列表</translation>
    </message>
    <message>
        <source>SpeakerList</source>
        <translation>扬声器列表</translation>
    </message>
    <message>
        <source>AudioSet</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Disconnect Audio</source>
        <translation>断开音频</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioSwitchComponent</name>
    <message>
        <source>Connect Audio</source>
        <translation>连接音频</translation>
    </message>
    <message>
        <source>Click here to connect audio</source>
        <translation>点击此处连接音频</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RAudioSwitchWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>连接音频</source>
        <translation>连接音频</translation>
    </message>
    <message>
        <source>开启麦克风</source>
        <translation>开启麦克风</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>PC audio will connect for you, and once     connect, you can hear the sound in the meeting normally.</source>
        <translation>将为您连接电脑音频，连接后即可正常听到会议中的声音。</translation>
    </message>
    <message>
        <source>If you want to speak, please turn on the microphone</source>
        <translation>如需发言，请开启麦克风</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RDeviceSelectItem</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RDeviceSettingComponent</name>
    <message>
        <source>Tipst</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>1.When there is a background audio playback,</source>
        <translation>1.有背景音频播放时，</translation>
    </message>
    <message>
        <source>turn off the audio noise cancellation</source>
        <translation>请关闭音频降噪</translation>
    </message>
    <message>
        <source>2.If the environment is noisy, use intelligent mode</source>
        <translation>2.环境嘈杂时，请使用智能模式</translation>
    </message>
    <message>
        <source>Follow the steps below to detect</source>
        <translation>请按以下步骤检测</translation>
    </message>
    <message>
        <source>1.Make sure your camera is plugged in and turned on</source>
        <translation>1.确认摄像头已插好并已打开</translation>
    </message>
    <message>
        <source>2.Please change a USB port to connect your camera</source>
        <translation>2.请更换USB接口连接摄像头</translation>
    </message>
    <message>
        <source>3.Detect video options to use your camera correctly</source>
        <translation>3.检查视频选项，确保正确使用摄像头</translation>
    </message>
    <message>
        <source>4.Make sure no other program is using your camera</source>
        <translation>4.确认没有其他程序正在使用摄像头</translation>
    </message>
    <message>
        <source>5.Restart your computer</source>
        <translation>5.重新启动电脑</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RPanelRecvStreamInfo</name>
    <message>
        <source>Statistic_Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>统计信息</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video collection parameters</source>
        <translation>视频采集参数</translation>
    </message>
    <message>
        <source>resolution ratio:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Evaluation of bandwidth</source>
        <translation>带宽评估</translation>
    </message>
    <message>
        <source>Send Audio</source>
        <translation>发送音频</translation>
    </message>
    <message>
        <source>Recv Audio</source>
        <translation>接收音频</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Coder rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>Termination ID</source>
        <translation>终端ID</translation>
    </message>
    <message>
        <source>Send Video</source>
        <translation>发送视频</translation>
    </message>
    <message>
        <source>Recv Video</source>
        <translation>接收视频</translation>
    </message>
    <message>
        <source>Code rate</source>
        <translation>码率</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>清晰度</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Packet loss rate</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Min stream</source>
        <translation>小流</translation>
    </message>
    <message>
        <source>Mid stream</source>
        <translation>中流</translation>
    </message>
    <message>
        <source>Max stream</source>
        <translation>大流</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>collection type:</source>
        <translation>采集类型：</translation>
    </message>
    <message>
        <source>encoding type:</source>
        <translation>编码类型：</translation>
    </message>
    <message>
        <source>downlink bandwidth:</source>
        <translation>下行带宽：</translation>
    </message>
    <message>
        <source>uplink bandwidth:</source>
        <translation>上行带宽：</translation>
    </message>
    <message>
        <source>acquisition time:</source>
        <translation>采集时间：</translation>
    </message>
    <message>
        <source>frame rate:</source>
        <translation>帧率：</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RStaticspageComponent</name>
    <message>
        <source>statistical information</source>
        <translation>统计信息</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoComponent</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoCtrPTZWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::RVideoDeviceMenu</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>VideoList</source>
        <translation>摄像头列表</translation>
    </message>
</context>
<context>
    <name>Zq::RDaveVOView::SystemSettingRTipDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
</TS>
