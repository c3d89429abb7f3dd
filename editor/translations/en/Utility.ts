<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>语言1</source>
        <translation>language1</translation>
    </message>
    <message>
        <source>语言2</source>
        <translation>language2</translation>
    </message>
    <message>
        <source>语言3</source>
        <translation>language3</translation>
    </message>
    <message>
        <source>语言4</source>
        <translation>language4</translation>
    </message>
    <message>
        <source>语言5</source>
        <translation>language5</translation>
    </message>
    <message>
        <source>语言6</source>
        <translation>language6</translation>
    </message>
    <message>
        <source>所有语言</source>
        <translation>All Language</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法创建应用程序文件夹！</source>
        <translation>Cannot create the application folder!</translation>
    </message>
</context>
<context>
    <name>ColorInputGroup</name>
    <message>
        <source>选择颜色</source>
        <translation>Choose a color</translation>
    </message>
</context>
<context>
    <name>ShapeDlg</name>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
</context>
<context>
    <name>Utility1</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>不能打开文件 %1: 
%2</source>
        <translation>Cannot open file %1: 
%2</translation>
    </message>
    <message>
        <source>不是可读的文件</source>
        <translation>not a file that can be read</translation>
    </message>
</context>
<context>
    <name>Utility</name>
    <message>
        <source>ABB</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>ABB</translation>
    </message>
    <message>
        <source>Delta Corporation(台达)</source>
        <translation>Delta Corporation</translation>
    </message>
    <message>
        <source>Emerson(艾默生)</source>
        <translation>Emerson</translation>
    </message>
    <message>
        <source>FATEK(永宏)</source>
        <translation>FATEK</translation>
    </message>
    <message>
        <source>Haiwell(海为)</source>
        <translation>Haiwell</translation>
    </message>
    <message>
        <source>HollySys(和利时)</source>
        <translation>HollySys</translation>
    </message>
    <message>
        <source>Inovance(汇川)</source>
        <translation>Inovance</translation>
    </message>
    <message>
        <source>INVT(英威腾)</source>
        <translation>INVT</translation>
    </message>
    <message>
        <source>MEGMEET(麦格米特)</source>
        <translation>MEGMEET</translation>
    </message>
    <message>
        <source>MIKOM(麦科)</source>
        <translation>MIKOM</translation>
    </message>
    <message>
        <source>MITSUBISHI(三菱)</source>
        <translation>MITSUBISHI</translation>
    </message>
    <message>
        <source>OMRON(欧姆龙)</source>
        <translation>OMRON</translation>
    </message>
    <message>
        <source>Other Protocol(自定义)</source>
        <translation>Other Protocol</translation>
    </message>
    <message>
        <source>Panasonic(松下)</source>
        <translation>Panasonic</translation>
    </message>
    <message>
        <source>SamKoon(显控)</source>
        <translation>SamKoon</translation>
    </message>
    <message>
        <source>Schneider(施耐德)</source>
        <translation>Schneider</translation>
    </message>
    <message>
        <source>Siemens(西门子)</source>
        <translation>Siemens</translation>
    </message>
    <message>
        <source>Taian(台安)</source>
        <translation>Taian</translation>
    </message>
    <message>
        <source>Trio(翠欧)</source>
        <translation>Trio</translation>
    </message>
    <message>
        <source>WECON(维控)</source>
        <translation>WECON</translation>
    </message>
    <message>
        <source>XINJE(信捷)</source>
        <translation>XINJE</translation>
    </message>
    <message>
        <source>YASKAWA(安川)</source>
        <translation>YASKAWA</translation>
    </message>
    <message>
        <source>Yokogawa(横河)</source>
        <translation>Yokogawa</translation>
    </message>
    <message>
        <source>ZHENGHANG(正航)</source>
        <translation>ZHENGHANG</translation>
    </message>
    <message>
        <source>X</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>Y</translation>
    </message>
    <message>
        <source>M</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>M</translation>
    </message>
    <message>
        <source>SM</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>SM</translation>
    </message>
    <message>
        <source>S</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>S</translation>
    </message>
    <message>
        <source>T</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>T</translation>
    </message>
    <message>
        <source>C</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>D</translation>
    </message>
    <message>
        <source>SD</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>SD</translation>
    </message>
    <message>
        <source>TW</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>TW</translation>
    </message>
    <message>
        <source>CW</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>CW</translation>
    </message>
    <message>
        <source>CD</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>CD</translation>
    </message>
    <message>
        <source>HW</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>HW</translation>
    </message>
    <message>
        <source>HRW</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>HRW</translation>
    </message>
    <message>
        <source>D_Bit</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>D_Bit</translation>
    </message>
    <message>
        <source>HW_Bit</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>HW_Bit</translation>
    </message>
    <message>
        <source>Siemens_Simatic S7-200(PPI)</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>Siemens_Simatic S7-200(PPI)</translation>
    </message>
    <message>
        <source>Emerson_EC Series(RTU)</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>Emerson_EC Series(RTU)</translation>
    </message>
    <message>
        <source>-连接号格式错误!</source>
        <translation>-link ID format error!</translation>
    </message>
    <message>
        <source>-无此连接号!</source>
        <translation>-link ID is inexistent!</translation>
    </message>
    <message>
        <source>-输入的连接号未启用!</source>
        <translation>-link ID is unenabled!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>-输入格式错误</source>
        <translation>-input format error</translation>
    </message>
    <message>
        <source>-输入格式错误!</source>
        <translation>-input format error!</translation>
    </message>
    <message>
        <source>该寄存器仅支持偶数访问!</source>
        <translation>This register address only supports even numbers!</translation>
    </message>
    <message>
        <source>艾默生CW200以上仅支持双字访问</source>
        <translation>Emerson CW200 and above only support double word access</translation>
    </message>
    <message>
        <source>-输入地址超限!该地址输入范围为0~127,1000~2777</source>
        <translation>-Input address is out of limit! The address input range is:0~127,1000~2777.</translation>
    </message>
    <message>
        <source>-输入地址超限!该地址输入范围为0~31,100~179</source>
        <translation>-Input address is out of limit! The address input range is:0~31,100~179.</translation>
    </message>
    <message>
        <source>-该寄存器只读,不能写入!</source>
        <translation>-The register is read-only and cannot be written!</translation>
    </message>
    <message>
        <source>-地址超限!该寄存器的最小地址为: %1</source>
        <translation>-Address exceeded! The minimum address of this register is:%1</translation>
    </message>
    <message>
        <source>-地址超限!该寄存器的最大地址为: %1, 当前数据类型占用%2个地址.</source>
        <translation>-Address exceeded! The maximum address of this register is: %1, and the current data type occupies %2 addresses.</translation>
    </message>
    <message>
        <source>-地址超限!该寄存器的最大地址为: %1</source>
        <translation>-Address exceeded! The maximum address of this register is:%1</translation>
    </message>
    <message>
        <source>Ctrl地址的从机站号设置超限!</source>
        <translation>The slave station number of the Ctrl address is set to the overlimit!</translation>
    </message>
    <message>
        <source>复制的控件地址会超范围！
建议修改复制个数！</source>
        <translation>The copied control address will exceed the range! It is recommended to modify the number of copies!</translation>
    </message>
    <message>
        <source>复制的控件地址会超范围！
建议修改复制个数</source>
        <translation>The copied control address will exceed the range! It is recommended to modify the number of copies.</translation>
    </message>
    <message>
        <source>连续地址会超范围！
建议修改地址或变量个数!</source>
        <translation>Consecutive addresses will be out of range! It is recommended to modify the address or the number of variables!</translation>
    </message>
    <message>
        <source>连续地址会超范围！
建议修改连续个数!</source>
        <translation>Consecutive addresses will be out of range! It is recommended to modify the number of consecutive!</translation>
    </message>
    <message>
        <source>连续地址会超范围！
建议修改地址个数!</source>
        <translation>Consecutive addresses will be out of range! It is recommended to modify the number of address!</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD正整数</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD正整数</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Floating Point</translation>
    </message>
    <message>
        <source>布尔</source>
        <translation>Boolean</translation>
    </message>
    <message>
        <source>ASCII字符串</source>
        <translation>ASCII String</translation>
    </message>
    <message>
        <source>16位十进制正整数</source>
        <translation>16-Bit Unsigned Decimal</translation>
    </message>
    <message>
        <source>16位十六进制数</source>
        <translation>16-Bit Hex</translation>
    </message>
    <message>
        <source>16位八进制数</source>
        <translation>16-Bit Octal</translation>
    </message>
    <message>
        <source>16位二进制数</source>
        <translation>16-Bit Binary</translation>
    </message>
    <message>
        <source>32位十进制正整数</source>
        <translation>32-Bit Unsigned Decimal</translation>
    </message>
    <message>
        <source>32位十六进制数</source>
        <translation>32-Bit Hex</translation>
    </message>
    <message>
        <source>32位八进制数</source>
        <translation>32-Bit Octal</translation>
    </message>
    <message>
        <source>32位二进制数</source>
        <translation>32-Bit Binary</translation>
    </message>
    <message>
        <source>16位十进制整数</source>
        <translation>16-Bit Signed Decimal</translation>
    </message>
    <message>
        <source>32位十进制整数</source>
        <translation>32-Bit Signed Decimal</translation>
    </message>
    <message>
        <source>位ON报警</source>
        <translation>Bit ON Alarm</translation>
    </message>
    <message>
        <source>位OFF报警</source>
        <translation>Bit OFF Alarm</translation>
    </message>
    <message>
        <source>固定值报警</source>
        <translation>Fixed Value Alarm</translation>
    </message>
    <message>
        <source>范围内报警</source>
        <translation>Range Alarm</translation>
    </message>
    <message>
        <source>范围外报警</source>
        <translation>Out-of-Range Alarm</translation>
    </message>
    <message>
        <source>用户1</source>
        <translation>User1</translation>
    </message>
    <message>
        <source>用户2</source>
        <translation>User2</translation>
    </message>
    <message>
        <source>用户3</source>
        <translation>User3</translation>
    </message>
    <message>
        <source>用户4</source>
        <translation>User4</translation>
    </message>
    <message>
        <source>用户5</source>
        <translation>User5</translation>
    </message>
    <message>
        <source>用户6</source>
        <translation>User6</translation>
    </message>
    <message>
        <source>用户7</source>
        <translation>User7</translation>
    </message>
    <message>
        <source>用户8</source>
        <translation>User8</translation>
    </message>
    <message>
        <source>读</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>写</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>读/写</source>
        <translation>Read/Write</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Pure Color</translation>
    </message>
    <message>
        <source>网状样式1</source>
        <translation>Dense Pattern 1</translation>
    </message>
    <message>
        <source>网状样式2</source>
        <translation>Dense Pattern 2</translation>
    </message>
    <message>
        <source>网状样式3</source>
        <translation>Dense Pattern 3</translation>
    </message>
    <message>
        <source>网状样式4</source>
        <translation>Dense Pattern 4</translation>
    </message>
    <message>
        <source>网状样式5</source>
        <translation>Dense Pattern 5</translation>
    </message>
    <message>
        <source>网状样式6</source>
        <translation>Dense Pattern 6</translation>
    </message>
    <message>
        <source>网状样式7</source>
        <translation>Dense Pattern 7</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>Horizontal Lines</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>Vertical Lines</translation>
    </message>
    <message>
        <source>方格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>左斜线</source>
        <translation>Left Diagonal Lines</translation>
    </message>
    <message>
        <source>右斜线</source>
        <translation>Right Diagonal Lines</translation>
    </message>
    <message>
        <source>斜方格</source>
        <translation>Diagonal Grid</translation>
    </message>
    <message>
        <source>横向过渡</source>
        <translation>Horizontal Gradient</translation>
    </message>
    <message>
        <source>横向对称过渡</source>
        <translation>Horizontal Symmetric Gradient</translation>
    </message>
    <message>
        <source>纵向过渡</source>
        <translation>Vertical Gradient</translation>
    </message>
    <message>
        <source>纵向对称过渡</source>
        <translation>Vertical Symmetric Gradient</translation>
    </message>
    <message>
        <source>斜上过渡</source>
        <translation>Upward Diagonal Gradient</translation>
    </message>
    <message>
        <source>斜上对称过渡</source>
        <translation>Upward Diagonal Symmetric Gradient</translation>
    </message>
    <message>
        <source>斜下过渡</source>
        <translation>Downward Diagonal Gradient</translation>
    </message>
    <message>
        <source>斜下对称过渡</source>
        <translation>Downward Diagonal Symmetric Gradient</translation>
    </message>
    <message>
        <source>左上角辐射</source>
        <translation>Top-Left Radial</translation>
    </message>
    <message>
        <source>右上角辐射</source>
        <translation>Top-Right Radial</translation>
    </message>
    <message>
        <source>中心辐射</source>
        <translation>Center Radial</translation>
    </message>
    <message>
        <source>生成运行文件失败!</source>
        <translation>Make run file failed!</translation>
    </message>
    <message>
        <source>画面保存失败!</source>
        <translation>Frame save failed!</translation>
    </message>
    <message>
        <source>打开画面失败!</source>
        <translation>Failed to open the frame!</translation>
    </message>
    <message>
        <source>窗口保存失败!</source>
        <translation>Window save failed!</translation>
    </message>
    <message>
        <source>打开窗口失败!</source>
        <translation>Failed to open the window!</translation>
    </message>
    <message>
        <source>打开系统窗口失败!</source>
        <translation>Failed to open system window!</translation>
    </message>
    <message>
        <source>打开控件失败!</source>
        <translation>Failed to open the control!</translation>
    </message>
    <message>
        <source>保存失败!</source>
        <translation>Failed to save!</translation>
    </message>
    <message>
        <source>打开失败!</source>
        <translation>Failed to open!</translation>
    </message>
    <message>
        <source>备份失败!</source>
        <translation>Backup failed!</translation>
    </message>
    <message>
        <source>不能打开备份信息文件!</source>
        <translation>Cannot open backup information file!</translation>
    </message>
    <message>
        <source>宏指令保存失败!</source>
        <translation>Macro save failed!</translation>
    </message>
    <message>
        <source>宏指令打开失败!</source>
        <translation>Macro opening failed!</translation>
    </message>
    <message>
        <source>保存工程信息失败!</source>
        <translation>Failed to save project information!</translation>
    </message>
    <message>
        <source>打开工程信息失败!</source>
        <translation>Opening project information failed!</translation>
    </message>
    <message>
        <source>保存触摸屏信息失败!</source>
        <translation>Failed to save HMI information!</translation>
    </message>
    <message>
        <source>打开触摸屏信息失败!</source>
        <translation>Opening the HMI message failed!</translation>
    </message>
    <message>
        <source>保存触摸屏参数失败!</source>
        <translation>Failed to save HMI parameters!</translation>
    </message>
    <message>
        <source>打开触摸屏参数失败!</source>
        <translation>Failed to open HMI parameters!</translation>
    </message>
    <message>
        <source>画面宏指令语法错误!</source>
        <translation>Screen macro syntax error!</translation>
    </message>
    <message>
        <source>窗口宏指令语法错误!</source>
        <translation>Window macro syntax error!</translation>
    </message>
    <message>
        <source>全局宏指令语法错误!</source>
        <translation>Global macro syntax error!</translation>
    </message>
    <message>
        <source>生成宏指令库失败!</source>
        <translation>Failed to generate macro library!</translation>
    </message>
    <message>
        <source>生成通信数据失败!</source>
        <translation>Failed to generate communication data!</translation>
    </message>
    <message>
        <source>生成字库失败!</source>
        <translation>Failed to generate fonts library!</translation>
    </message>
    <message>
        <source>生成触摸屏配置文件失败!</source>
        <translation>Failed to generate touch screen profile!</translation>
    </message>
    <message>
        <source>生成历史数据文件失败!</source>
        <translation>Failed to generate historical data file!</translation>
    </message>
    <message>
        <source>生成报警数据文件失败!</source>
        <translation>Failed to generate alarm data file!</translation>
    </message>
    <message>
        <source>生成配方数据文件失败!</source>
        <translation>Failed to generate recipe data file!</translation>
    </message>
    <message>
        <source>地址检查失败!</source>
        <translation>Address check failed!</translation>
    </message>
    <message>
        <source>生成日志变量数据文件失败!</source>
        <translation>Failed to generate log variable data file!</translation>
    </message>
    <message>
        <source>保存图片文件失败!</source>
        <translation>Failed to save image file!</translation>
    </message>
    <message>
        <source>保存阶段1开机图片文件失败!</source>
        <translation>The stage 1 boot picture save failed！</translation>
    </message>
    <message>
        <source>保存阶段2开机图片文件失败!</source>
        <translation>The stage 2 boot picture save failed！</translation>
    </message>
    <message>
        <source>编译阶段1开机图片失败!</source>
        <translation>The stage 1 boot picture compile failed！</translation>
    </message>
    <message>
        <source>编译阶段2开机图片失败!</source>
        <translation>The stage 2 boot picture compile failed！</translation>
    </message>
    <message>
        <source>数据库大小之和超限！请适当减小历史数据中的采样点、数据项！</source>
        <translation>The sum of the database size exceeds the limit! Please appropriately reduce the sampling points and data items in the historical data!</translation>
    </message>
    <message>
        <source>数据库大小之和超限！请适当减小历史数据中的采样点、数据项或者配方中的配比或者成分！</source>
        <translation>The sum of the database size exceeds the limit! Please appropriately reduce the sampling points, data items or the proportions or ingredients in the recipes in the historical data!</translation>
    </message>
    <message>
        <source>不能保存宏指令文件 : 
%1</source>
        <translation>Cannot save the macro file : 
%1</translation>
    </message>
    <message>
        <source>语法错误!
</source>
        <translation>Syntax error!
</translation>
    </message>
    <message>
        <source>不能启动宏指令编译器 : %1
</source>
        <translation>Cannot start the macro compiler : %1
</translation>
    </message>
    <message>
        <source>宏指令语法检查超过 30 秒，已中止。
</source>
        <translation>The macro syntax check took more than 30 seconds and was stopped.
</translation>
    </message>
    <message>
        <source>语法正确!
</source>
        <translation>Syntax correct!
</translation>
    </message>
    <message>
        <source>图片文件无法复制到触摸屏：%1</source>
        <translation>The picture file cannot be copied to the HMI: %1</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Select Picture</translation>
    </message>
    <message>
        <source>图片文件(*.gif)</source>
        <translation>Images(*.gif)</translation>
    </message>
    <message>
        <source>图片文件(*.jpg *.jpeg *.png *.bmp *.svg)</source>
        <translation>Picture files(*.jpg *.jpeg *.png *.bmp *.svg)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>图片大小不能超过400KB，请重新选择！</source>
        <translation>The picture size cannot exceed 400KB, please re-select！</translation>
    </message>
    <message>
        <source>图片文件复制失败：%1</source>
        <translation>Failed to copy the picture file: %1</translation>
    </message>
    <message>
        <source>图片不是有效的svg矢量图格式，载入失败，请重新选择！</source>
        <translation>The picture is not a valid SVG vector graphic and failed to load, please select it again!</translation>
    </message>
    <message>
        <source>图片文件无效，载入失败，请重新选择！</source>
        <translation>The image file is invalid and failed to load, please select it again!</translation>
    </message>
    <message>
        <source>不能打开加密图片 : 
%1</source>
        <translation>Cannot open the encrypted picture : 
%1</translation>
    </message>
    <message>
        <source>不是支持的文件格式，打开失败！</source>
        <translation>Not a supported file format, opening failed!</translation>
    </message>
    <message>
        <source>%1
工程文件不存在，打开失败！</source>
        <translation>%1
Project file does not exist, opening failed!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>不能写入宏指令文件 : 
%1</source>
        <translation>Cannot write the macro file : 
%1</translation>
    </message>
    <message>
        <source>宏指令库编译超过 30 秒，已中止。
</source>
        <translation>Building the macro library took more than 30 seconds and was stopped.
</translation>
    </message>
    <message>
        <source>不能写入宏指令库 %1
</source>
        <translation>Cannot write the macro library %1
</translation>
    </message>
    <message>
        <source>宏指令库 %1 编译失败!
</source>
        <translation>Failed to build the macro library %1!
</translation>
    </message>
</context>
</TS>
