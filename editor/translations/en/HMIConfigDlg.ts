<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HMIConfigDlg</name>
    <message>
        <source>触摸屏配置</source>
        <translation>HMI Configuration</translation>
    </message>
    <message>
        <source>触摸屏设置</source>
        <translation>HMI Setting</translation>
    </message>
    <message>
        <source>机型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>型号：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>旋转角度：</source>
        <translation>Rotate Angle:</translation>
    </message>
    <message>
        <source>启动与屏保</source>
        <translation>Launch and Screensaver</translation>
    </message>
    <message>
        <source>启动画面：</source>
        <translation>Splash Frame:</translation>
    </message>
    <message>
        <source>触摸声音提示：</source>
        <translation>Touch Sound:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>No</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>启用屏保画面</source>
        <translation>Enable Screen Saver</translation>
    </message>
    <message>
        <source>屏保时间：</source>
        <translation>Screen Saver Time:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>x100ms</source>
        <translation>x100ms</translation>
    </message>
    <message>
        <source>闪烁频率：</source>
        <translation>Flicker Frequency:</translation>
    </message>
    <message>
        <source>启用外部开机图片</source>
        <translation>Enable external boot image</translation>
    </message>
    <message>
        <source>阶段1</source>
        <translation>Stage 1</translation>
    </message>
    <message>
        <source>阶段2</source>
        <translation>Stage 2</translation>
    </message>
    <message>
        <source>适应屏幕大小</source>
        <translation>Fits the screen size</translation>
    </message>
    <message>
        <source> 编译图片中</source>
        <translation>Compiling the picture</translation>
    </message>
    <message>
        <source>报警设定</source>
        <translation>Alarm Setting</translation>
    </message>
    <message>
        <source>报警声音提示：</source>
        <translation>Alarm Sound Prompt:</translation>
    </message>
    <message>
        <source>报警时闪烁画面</source>
        <translation>Flash Screen During Alarm</translation>
    </message>
    <message>
        <source>报警背景色：</source>
        <translation>Alarm BG Color:</translation>
    </message>
    <message>
        <source>触控设定</source>
        <translation>Touch setting</translation>
    </message>
    <message>
        <source>显示控件按压效果</source>
        <translation>Display control pressing effect</translation>
    </message>
    <message>
        <source>系统菜单设置</source>
        <translation>System Menu Setting</translation>
    </message>
    <message>
        <source>长按右上角进入:</source>
        <translation>Long press the upper right corner to open:</translation>
    </message>
    <message>
        <source>长按时间：</source>
        <translation>Press Time:</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;触摸屏默认语言：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;HMI Default Language:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>用户设置</source>
        <translation>User Setting</translation>
    </message>
    <message>
        <source>用户1</source>
        <translation>User1</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>用户名称：</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>user1</source>
        <translation>user1</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>6041</source>
        <translation>6041</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>权限：</source>
        <translation>Power:</translation>
    </message>
    <message>
        <source>用户3</source>
        <translation>User3</translation>
    </message>
    <message>
        <source>user3</source>
        <translation>user3</translation>
    </message>
    <message>
        <source>用户5</source>
        <translation>User5</translation>
    </message>
    <message>
        <source>user5</source>
        <translation>user5</translation>
    </message>
    <message>
        <source>允许上传组态</source>
        <translation>Allows uploading configuration</translation>
    </message>
    <message>
        <source>上传时输入密码</source>
        <translation>Enter password when uploading</translation>
    </message>
    <message>
        <source>U盘更新组态需要密码</source>
        <translation>U disk update configuration requires password</translation>
    </message>
    <message>
        <source>默认用户：</source>
        <translation>Default User:</translation>
    </message>
    <message>
        <source>最高权限密码</source>
        <translation>Highest authority password</translation>
    </message>
    <message>
        <source>上传密码：</source>
        <translation>Upload password:</translation>
    </message>
    <message>
        <source>U盘更新密码：</source>
        <translation>U disk update password:</translation>
    </message>
    <message>
        <source>使能上传</source>
        <translation>Enable upload</translation>
    </message>
    <message>
        <source>权限操作</source>
        <translation>Permission operation</translation>
    </message>
    <message>
        <source>用户2</source>
        <translation>User2</translation>
    </message>
    <message>
        <source>user2</source>
        <translation>user2</translation>
    </message>
    <message>
        <source>用户4</source>
        <translation>User4</translation>
    </message>
    <message>
        <source>user4</source>
        <translation>user4</translation>
    </message>
    <message>
        <source>用户6</source>
        <translation>User6</translation>
    </message>
    <message>
        <source>user6</source>
        <translation>user6</translation>
    </message>
    <message>
        <source>用户7</source>
        <translation>User7</translation>
    </message>
    <message>
        <source>user7</source>
        <translation>user7</translation>
    </message>
    <message>
        <source>用户8</source>
        <translation>User8</translation>
    </message>
    <message>
        <source>user8</source>
        <translation>user8</translation>
    </message>
    <message>
        <source>用户定时退出</source>
        <translation>Users log out regularly</translation>
    </message>
    <message>
        <source>下载和打印</source>
        <translation>Download &amp;&amp; Print</translation>
    </message>
    <message>
        <source>下载设置</source>
        <translation>Download settings</translation>
    </message>
    <message>
        <source>下载方式：</source>
        <translation>Download method:</translation>
    </message>
    <message>
        <source>IP地址：</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>192</source>
        <translation>192</translation>
    </message>
    <message>
        <source>168</source>
        <translation>168</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Port Number:</translation>
    </message>
    <message>
        <source>清除历史报警记录</source>
        <translation>Clear historical alarm records</translation>
    </message>
    <message>
        <source>清除掉电保持区</source>
        <translation>Clear power-down holding area</translation>
    </message>
    <message>
        <source>清除历史数据记录</source>
        <translation>Clear historical data records</translation>
    </message>
    <message>
        <source>下载配方</source>
        <translation>Download recipe</translation>
    </message>
    <message>
        <source>1028</source>
        <translation>1028</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Printing settings</translation>
    </message>
    <message>
        <source>使能历史数据自动打印</source>
        <translation>Enable historical data &amp;&amp; Auto print</translation>
    </message>
    <message>
        <source>打印日期</source>
        <translation>Print date</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Print time</translation>
    </message>
    <message>
        <source>数据筛选</source>
        <translation>Data screening</translation>
    </message>
    <message>
        <source>个</source>
        <translation>Piece</translation>
    </message>
    <message>
        <source>使能历史报警自动打印</source>
        <translation>Enable history alarm &amp;&amp; Auto print</translation>
    </message>
    <message>
        <source>前</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>打印端口设置</source>
        <translation>Print port settings</translation>
    </message>
    <message>
        <source>打 印 端口：</source>
        <translation>Print port:</translation>
    </message>
    <message>
        <source>波  特  率：</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>数  据  位：</source>
        <translation>Data Bit:</translation>
    </message>
    <message>
        <source>校      验：</source>
        <translation>Check:</translation>
    </message>
    <message>
        <source>停  止  位：</source>
        <translation>Stop Bit:</translation>
    </message>
    <message>
        <source>下载图片选项</source>
        <translation>Download image options</translation>
    </message>
    <message>
        <source>保留图片为原格式</source>
        <translation>Keep picture as source format</translation>
    </message>
    <message>
        <source>将图片转换为JPG格式</source>
        <translation>Convert pictures to JPG format</translation>
    </message>
    <message>
        <source>注意：为保证组态运行速度，
建议选中将图片转换为JPG格式</source>
        <translation>Note: To ensure the configuration running speed,
It is recommended to check the conversion of pictures to JPG format</translation>
    </message>
    <message>
        <source>启用打印功能</source>
        <translation>Enable printing</translation>
    </message>
    <message>
        <source>打印机：</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>系统报警和存储位置</source>
        <translation>System alarms &amp;&amp; Storage locations</translation>
    </message>
    <message>
        <source>存储位置</source>
        <translation>Storage location</translation>
    </message>
    <message>
        <source>历史数据存储位置：</source>
        <translation>Historical data storage location:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>历史报警存储位置：</source>
        <translation>Historical alarm storage location:</translation>
    </message>
    <message>
        <source>系统报警</source>
        <translation>System alarm</translation>
    </message>
    <message>
        <source>启用系统报警</source>
        <translation>Enable system alarm</translation>
    </message>
    <message>
        <source>报警条背景色：</source>
        <translation>Alarm BG Color:</translation>
    </message>
    <message>
        <source>文本颜色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>字  体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>报警条显示方式：</source>
        <translation>Alarm display mode:</translation>
    </message>
    <message>
        <source>始终显示</source>
        <translation>Always Display</translation>
    </message>
    <message>
        <source>周期显示</source>
        <translation>Cycle display</translation>
    </message>
    <message>
        <source>报警条显示位置：</source>
        <translation>Alarm display location:</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choose a color</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>阶段1所选图片尺寸不是</source>
        <translation>Stage 1 selected image size is not</translation>
    </message>
    <message>
        <source>阶段2所选图片尺寸不是</source>
        <translation>Stage 2 The selected image size is not</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warn</translation>
    </message>
    <message>
        <source>历史数据的U盘名称须是一个文件夹名：不能为空，不能含有“/”、“\”或“..”！</source>
        <translation>The U disk name of the history data must be one folder name: not empty, without "/", "\" or ".."!</translation>
    </message>
    <message>
        <source>历史报警的U盘名称须是一个文件夹名：不能为空，不能含有“/”、“\”或“..”！</source>
        <translation>The U disk name of the history alarms must be one folder name: not empty, without "/", "\" or ".."!</translation>
    </message>
    <message>
        <source>正在编译图片中，请等待！</source>
        <translation> Compiling the picture，Please wait</translation>
    </message>
    <message>
        <source>图片文件(*.png *.jpg *.ppm *.jpeg *.bmp)</source>
        <translation>Image files(*.png *.jpg *.ppm *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>图片文件(*.jpg *.jpeg *.png *.bmp *.ppm)</source>
        <translation>Image files(*.jpg *.jpeg *.png *.bmp *.ppm)</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Select Image</translation>
    </message>
    <message>
        <source>启动画面只能是前255个画面之一！</source>
        <translation>The splash frame must be one of the first 255 frames!</translation>
    </message>
    <message>
        <source>屏保画面只能是前255个画面之一！</source>
        <translation>The screen saver frame must be one of the first 255 frames!</translation>
    </message>
    <message>
        <source>未选择阶段1开机图片！</source>
        <translation>Stage 1 boot image is not selected！</translation>
    </message>
    <message>
        <source>未选择阶段2开机图片！</source>
        <translation>Stage 2 boot image is not selected!</translation>
    </message>
    <message>
        <source>以太网</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>本地FLASH</source>
        <translation>Local Flash</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>USB Flicker Drive</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
</context>
</TS>
