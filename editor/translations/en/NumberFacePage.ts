<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>NumberFacePage</name>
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
        <source>范围选项卡-增益不能为空!</source>
        <translation>Range tab-the gain cannot be empty!</translation>
    </message>
    <message>
        <source>范围选项卡-偏移量不能为空!</source>
        <translation>Range tab-the offset cannot be empty!</translation>
    </message>
    <message>
        <source>范围选项卡-下限值不能为空!</source>
        <translation>Range tab-the lower limit cannot be empty!</translation>
    </message>
    <message>
        <source>范围选项卡-上限值不能为空!</source>
        <translation>Range tab-the upper limit cannot be empty!</translation>
    </message>
    <message>
        <source>范围选项卡-上限值不能小于下限值!</source>
        <translation>Range tab-the upper limit cannot be less than the lower limit!</translation>
    </message>
</context>
</TS>
