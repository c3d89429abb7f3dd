<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AlarmItemDlg</name>
    <message>
        <source>设置报警项</source>
        <translation>Alarm Setting</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>连续个数：</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>报警消息：</source>
        <translation>Alarm Message:</translation>
    </message>
    <message>
        <source>报警条件</source>
        <translation>Alarm Conditions</translation>
    </message>
    <message>
        <source>报警类型：</source>
        <translation>Alarm Type:</translation>
    </message>
    <message>
        <source>上限值：</source>
        <translation>Upper Limit:</translation>
    </message>
    <message>
        <source>报警值：</source>
        <translation>Alarm Value:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>报警地址：</source>
        <translation>Alarm address:</translation>
    </message>
    <message>
        <source>下限值：</source>
        <translation>Lower Limit:</translation>
    </message>
    <message>
        <source>报警设置</source>
        <translation>Alarm Setting</translation>
    </message>
    <message>
        <source>文本颜色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>显示优先级：</source>
        <translation>Priority:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>扫描时间：</source>
        <translation>Scan Time:</translation>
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
        <source>启用报警显示表跳转功能</source>
        <translation>Enable the jump function of Alarm Display Table</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Watch Address:</translation>
    </message>
    <message>
        <source>报警地址</source>
        <translation>Alarm address</translation>
    </message>
    <message>
        <source>请输入报警值!</source>
        <translation>Please enter an alarm value!</translation>
    </message>
    <message>
        <source>报警值格式错误：%1!</source>
        <translation>Alarm value format error: %1!</translation>
    </message>
    <message>
        <source>请输入下限值!</source>
        <translation>Please enter a Lower Limit!</translation>
    </message>
    <message>
        <source>请输入上限值!</source>
        <translation>Please enter a Upper Limit!</translation>
    </message>
    <message>
        <source>下限值格式错误：%1!</source>
        <translation>Malformed lower limit value: %1!</translation>
    </message>
    <message>
        <source>上限值格式错误：%1!</source>
        <translation>Malformed upper limit value: %1!</translation>
    </message>
    <message>
        <source>上限值应该大于下限值!</source>
        <translation>The Upper Limit should be greater than the Lower Limit!</translation>
    </message>
</context>
</TS>
