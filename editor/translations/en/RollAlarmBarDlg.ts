<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RollAlarmBarDlg</name>
    <message>
        <source>滚动报警条</source>
        <translation>Alarm Roll Bar</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>滚动报警条：</source>
        <translation>Alarm roll bar:</translation>
    </message>
    <message>
        <source>滚动显示触摸屏的实时报警消息</source>
        <translation>Scrolls the messages of the alarms active on the panel</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>Text color:</translation>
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
    <message>
        <source>滚动速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>滚动方向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>报警排序：</source>
        <translation>Alarm order:</translation>
    </message>
    <message>
        <source>按时间顺序</source>
        <translation>By time</translation>
    </message>
    <message>
        <source>按时间逆序</source>
        <translation>By time, reversed</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>文字显隐</source>
        <translation>Text Blink</translation>
    </message>
    <message>
        <source>控件显隐</source>
        <translation>Control Blink</translation>
    </message>
    <message>
        <source>背景切换</source>
        <translation>Background Switch</translation>
    </message>
</context>
</TS>
