<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChartDialogKit</name>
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
        <source>曲线%1</source>
        <translation>Curve %1</translation>
    </message>
</context>
<context>
    <name>ChartCurvePages</name>
    <message>
        <source>不填充</source>
        <translation>Not Fill</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>曲线%1读取地址</source>
        <translation>Curve%1 reading address</translation>
    </message>
    <message>
        <source>曲线%1 X轴读取地址</source>
        <translation>Curve%1 X-axis read address</translation>
    </message>
    <message>
        <source>曲线%1 Y轴读取地址</source>
        <translation>Curve%1 Y-axis read address</translation>
    </message>
</context>
<context>
    <name>ChartSamplingPage</name>
    <message>
        <source>读取触发位地址</source>
        <translation>Read trigger bit address</translation>
    </message>
    <message>
        <source>清除触发位地址</source>
        <translation>Clear trigger bit address</translation>
    </message>
</context>
<context>
    <name>ChartAxisPage</name>
    <message>
        <source>Y轴单位不能超过100个字符</source>
        <translation>Y-axis units cannot exceed 100 characters</translation>
    </message>
</context>
</TS>
