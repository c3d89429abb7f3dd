<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WeekShowDlg</name>
    <message>
        <source>星期显示</source>
        <translation>Week Display</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Current State:</translation>
    </message>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>背景样式统一透明</source>
        <translation>All transparency</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>所有状态使用状态0的文本属性</source>
        <translation>All States Use State 0 Text Attribute</translation>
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
        <source>星期显示：</source>
        <translation>Week Display:</translation>
    </message>
    <message>
        <source>显示触摸屏的系统星期</source>
        <translation>Display the system week of the touch screen</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
</TS>
