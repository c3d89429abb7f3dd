<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddrListDlg</name>
    <message>
        <source> 的历史数据组%1不存在</source>
        <translation>: its history data group %1 does not exist</translation>
    </message>
    <message>
        <source> 的配方%1不存在</source>
        <translation>: its recipe %1 does not exist</translation>
    </message>
</context>
<context>
    <name>AddressRoles</name>
    <message>
        <source>-控制地址</source>
        <translation>-Control Address</translation>
    </message>
</context>
<context>
    <name>GraphicsItem</name>
    <message>
        <source>消除报警时间日期</source>
        <translation>Clear Alarm Time/Date</translation>
    </message>
    <message>
        <source>历史报警消息</source>
        <translation>History Alarm Message</translation>
    </message>
    <message>
        <source>时间日期</source>
        <translation>Time/Date</translation>
    </message>
    <message>
        <source>报警消息</source>
        <translation>Alarm Message</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>操作内容</source>
        <translation>Operating content</translation>
    </message>
    <message>
        <source>Operating content</source>
        <translation>Operating content</translation>
    </message>
</context>
<context>
    <name>HistoryDataTableDlg</name>
    <message>
        <source>历史数据显示表</source>
        <translation>History Data Table</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>是否使用控制地址</source>
        <translation>Control Address</translation>
    </message>
    <message>
        <source>列标题</source>
        <translation>Column Title</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>显示开始时间</source>
        <translation>Show start time</translation>
    </message>
    <message>
        <source>时间日期显示格式：</source>
        <translation>Time and date format:</translation>
    </message>
    <message>
        <source>显示结束时间</source>
        <translation>Show end time</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>固定列宽</source>
        <translation>Fixed column width</translation>
    </message>
    <message>
        <source>历史数据</source>
        <translation>History Data</translation>
    </message>
    <message>
        <source>历史数据：</source>
        <translation>History data:</translation>
    </message>
    <message>
        <source>历史数据名称</source>
        <translation>History Data Name</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>All</translation>
    </message>
    <message>
        <source>历史数据选项卡至少选择显示一项历史数据!</source>
        <translation>History data tab: choose at least one history data item to show!</translation>
    </message>
</context>
<context>
    <name>LogTableDlg</name>
    <message>
        <source>操作日志显示器</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>标题列</source>
        <translation>Title Row</translation>
    </message>
    <message>
        <source>语    言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>文字颜色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>固定列宽</source>
        <translation>Fixed column width</translation>
    </message>
    <message>
        <source>时    间：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>用    户：</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>操作内容：</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>字    体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字    号：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>文 本 色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>行    数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>AlarmShowTableDlg</name>
    <message>
        <source>报警显示表</source>
        <translation>Alarm Table</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>时间顺序：</source>
        <translation>Time order:</translation>
    </message>
    <message>
        <source>正序</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>逆序</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>列标题</source>
        <translation>Column titles</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>Text color:</translation>
    </message>
    <message>
        <source>显示时间日期列</source>
        <translation>Show time/date column</translation>
    </message>
    <message>
        <source>固定列宽</source>
        <translation>Fixed column width</translation>
    </message>
    <message>
        <source>时间日期：</source>
        <translation>Time/date:</translation>
    </message>
    <message>
        <source>报警消息：</source>
        <translation>Alarm message:</translation>
    </message>
    <message>
        <source>报警消息</source>
        <translation>Alarm messages</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>时间日期显示格式：</source>
        <translation>Time/date format:</translation>
    </message>
    <message>
        <source>显示所有报警消息</source>
        <translation>Show all alarms</translation>
    </message>
    <message>
        <source>报警消息显示范围：</source>
        <translation>Alarm range:</translation>
    </message>
    <message>
        <source>到</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>HistoryAlarmTableDlg</name>
    <message>
        <source>历史报警显示表</source>
        <translation>History Alarm Table</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>是否使用控制地址</source>
        <translation>Use a control address</translation>
    </message>
    <message>
        <source>时间顺序：</source>
        <translation>Time order:</translation>
    </message>
    <message>
        <source>正序</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>逆序</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>显示报警消息重复出现的次数</source>
        <translation>Show how often an alarm came</translation>
    </message>
    <message>
        <source>显示报警消息累计存在时间</source>
        <translation>Show how long an alarm lasted in all</translation>
    </message>
    <message>
        <source>列标题</source>
        <translation>Column titles</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>Text color:</translation>
    </message>
    <message>
        <source>显示时间日期列</source>
        <translation>Show time/date column</translation>
    </message>
    <message>
        <source>显示报警消除时间日期列</source>
        <translation>Show clear time/date column</translation>
    </message>
    <message>
        <source>报警消息：</source>
        <translation>Alarm message:</translation>
    </message>
    <message>
        <source>固定列宽</source>
        <translation>Fixed column width</translation>
    </message>
    <message>
        <source>序号列</source>
        <translation>Row numbers</translation>
    </message>
    <message>
        <source>报警消息</source>
        <translation>Alarm messages</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>时间日期格式：</source>
        <translation>Time/date format:</translation>
    </message>
    <message>
        <source>消除报警时间日期格式：</source>
        <translation>Clear time/date format:</translation>
    </message>
    <message>
        <source>报警消除颜色：</source>
        <translation>Cleared color:</translation>
    </message>
    <message>
        <source>确认报警颜色：</source>
        <translation>Acknowledged color:</translation>
    </message>
    <message>
        <source>显示所有报警消息</source>
        <translation>Show all alarms</translation>
    </message>
    <message>
        <source>报警消息显示范围：</source>
        <translation>Alarm range:</translation>
    </message>
    <message>
        <source>到</source>
        <translation>to</translation>
    </message>
</context>
</TS>
