<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HMIStatusDlg</name>
    <message>
        <source>下写状态</source>
        <translation>HMI Status</translation>
    </message>
    <message>
        <source>当前画面序号</source>
        <translation>Current Frame No.</translation>
    </message>
    <message>
        <source>当前配方配比</source>
        <translation>Current Recipe Ratio</translation>
    </message>
    <message>
        <source>当前用户等级</source>
        <translation>Current User Level</translation>
    </message>
    <message>
        <source>当前语言</source>
        <translation>Current Language</translation>
    </message>
</context>
<context>
    <name>ClockSyncDlg</name>
    <message>
        <source>时间同步</source>
        <translation>Time Synchronization</translation>
    </message>
    <message>
        <source>下载系统时间到HMI</source>
        <translation>Download system time to HMI</translation>
    </message>
    <message>
        <source>写入时间</source>
        <translation>Write Time</translation>
    </message>
    <message>
        <source>向PLC写入时间</source>
        <translation>Write Time to PLC</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address:</translation>
    </message>
    <message>
        <source>写入方式</source>
        <translation>Write Method</translation>
    </message>
    <message>
        <source>定时</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>间隔：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>位触发</source>
        <translation>Bit Trigger</translation>
    </message>
    <message>
        <source>自动复位</source>
        <translation>Auto Reset</translation>
    </message>
    <message>
        <source>读取时间</source>
        <translation>Read Time</translation>
    </message>
    <message>
        <source>从PLC读取时间</source>
        <translation>Read Time from PLC</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>Read Address:</translation>
    </message>
    <message>
        <source>读取方式</source>
        <translation>Read Method</translation>
    </message>
    <message>
        <source>写入地址</source>
        <translation>Write address</translation>
    </message>
    <message>
        <source>触发位地址</source>
        <translation>Trigger bit address</translation>
    </message>
    <message>
        <source>读取地址</source>
        <translation>Read address</translation>
    </message>
</context>
<context>
    <name>MultiLangDlg</name>
    <message>
        <source>多语言设置</source>
        <translation>Multi-Language Setting</translation>
    </message>
    <message>
        <source>语言总数：</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>语言名称：</source>
        <translation>Language Name:</translation>
    </message>
</context>
<context>
    <name>PrjEncryptDlg</name>
    <message>
        <source>工程保护</source>
        <translation>Project Protect</translation>
    </message>
    <message>
        <source>打开工程文件时使用密码</source>
        <translation>Enable Password to Open Project</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirm:</translation>
    </message>
    <message>
        <source>密码区分大小写。
请牢记您设置的工程文件密码。
忘记密码将不能打开工程！</source>
        <translation>Password is case sensitive.
Remember the password.
Forget password, project will not open!</translation>
    </message>
    <message>
        <source>请输入密码!</source>
        <translation>Please enter password!</translation>
    </message>
    <message>
        <source>请输入确认密码!</source>
        <translation>Please enter the confirmation password!</translation>
    </message>
    <message>
        <source>确认密码错误!</source>
        <translation>Confirmd password is wrong!</translation>
    </message>
</context>
<context>
    <name>OpenEncryptPrjDlg</name>
    <message>
        <source>工程密码</source>
        <translation>Project Password</translation>
    </message>
    <message>
        <source>该工程有密码保护！</source>
        <translation>The Project Protected!</translation>
    </message>
    <message>
        <source>请输入工程密码：</source>
        <translation>Enter Password:</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请输入正确的工程密码！</source>
        <translation>Please enter the correct project password!</translation>
    </message>
</context>
<context>
    <name>PLCControlDlg</name>
    <message>
        <source>受控状态</source>
        <translation>PLC Control</translation>
    </message>
    <message>
        <source>配方/权限</source>
        <translation>Recipe/User Level</translation>
    </message>
    <message>
        <source>控制更改配方</source>
        <translation>Change Recipe</translation>
    </message>
    <message>
        <source>控制写入配方</source>
        <translation>Write Recipe</translation>
    </message>
    <message>
        <source>控制当前用户等级</source>
        <translation>Current User Level</translation>
    </message>
    <message>
        <source>画面切换</source>
        <translation>Switch Frame</translation>
    </message>
    <message>
        <source>字控制画面切换</source>
        <translation>Word Switch Frame</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>位控制画面切换</source>
        <translation>Bit Control Frame</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>位地址</source>
        <translation>Bit address</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>更改配方</source>
        <translation>Change Recipe</translation>
    </message>
    <message>
        <source>写入配方</source>
        <translation>Write Recipe</translation>
    </message>
    <message>
        <source>用户等级</source>
        <translation>User Level</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>每个列表最多只能有255项!</source>
        <translation>A list holds at most 255 entries!</translation>
    </message>
    <message>
        <source>字控制画面切换缺少设置项!</source>
        <translation>Word control screen switching is missing setting items!</translation>
    </message>
    <message>
        <source>位控制画面切换缺少设置项!</source>
        <translation>Bit control screen switching is missing setting items!</translation>
    </message>
    <message>
        <source>字控制画面切换地址-</source>
        <translation>The word control screen switches addresses-</translation>
    </message>
    <message>
        <source>位控制画面切换地址-</source>
        <translation>The bit control screen switches addresses-</translation>
    </message>
</context>
<context>
    <name>BitSwitchFrame</name>
    <message>
        <source>位控制画面切换</source>
        <translation>Bit Control Frame Switching</translation>
    </message>
    <message>
        <source>位地址：</source>
        <translation>Bit Address:</translation>
    </message>
    <message>
        <source>自动复位</source>
        <translation>Auto Reset</translation>
    </message>
    <message>
        <source>条件：</source>
        <translation>Condition:</translation>
    </message>
    <message>
        <source>控制类型：</source>
        <translation>Control Type:</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
</context>
<context>
    <name>BitSwitchFrameDlg</name>
    <message>
        <source>位地址</source>
        <translation>Bit address</translation>
    </message>
    <message>
        <source>请选择要切换的画面或窗口</source>
        <translation>Please select the screen or window to switch</translation>
    </message>
    <message>
        <source>只能切换到前256个画面或窗口</source>
        <translation>Only the first 256 frames or windows can be switched to</translation>
    </message>
</context>
<context>
    <name>WordSwitchFrameDlg</name>
    <message>
        <source>字控制画面切换</source>
        <translation>Word Switch Frame</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>自动复位</source>
        <translation>Auto Reset</translation>
    </message>
    <message>
        <source>控制类型：</source>
        <translation>Control Type:</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>字地址</source>
        <translation>Word Address</translation>
    </message>
</context>
</TS>
