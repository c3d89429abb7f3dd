<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MultiStatePages</name>
    <message>
        <source>状态总数：</source>
        <translation>Total Status:</translation>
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
        <source>所有状态使用状态0的外形设置</source>
        <translation>Use the Appearance Setting of State 0 for All States</translation>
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
        <source>图片</source>
        <translation>Picture</translation>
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
    <message>
        <source>状态%1的位控制闪烁地址-输入格式错误!</source>
        <translation>Bit control flash address for status %1 - input format error!</translation>
    </message>
    <message>
        <source>文字显示方式：</source>
        <translation>Text Display Way:</translation>
    </message>
    <message>
        <source>滚动速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>静态</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>向右移动</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>向左移动</source>
        <translation>Left</translation>
    </message>
</context>
<context>
    <name>StateValueRows</name>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
</context>
</TS>
