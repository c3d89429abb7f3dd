<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AnimationShowDlg</name>
    <message>
        <source>X坐标：</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y坐标：</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>位地址：</source>
        <translation>Bit Address:</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>位置变动方式：</source>
        <translation>Position Change Mode:</translation>
    </message>
    <message>
        <source>位触发</source>
        <translation>Bit Trigger</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>动画：</source>
        <translation>Animation:</translation>
    </message>
    <message>
        <source>变换周期：</source>
        <translation>Transform Period:</translation>
    </message>
    <message>
        <source>图形大小</source>
        <translation>Graphic size</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>基于位置</source>
        <translation>Position-Based</translation>
    </message>
    <message>
        <source>基于时间</source>
        <translation>Time-Based</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>定时</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>定时控制</source>
        <translation>Timing Control</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>寄存器数值</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>控制地址：</source>
        <translation>Control Address:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>时间间隔：</source>
        <translation>Time Interval:</translation>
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
        <source>状态变换：</source>
        <translation>State Transform:</translation>
    </message>
    <message>
        <source>自动复位</source>
        <translation>Auto Reset</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>轨迹</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>轨迹点</source>
        <translation>Track Point</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>预先设置图形移动的轨迹点，根据寄存器数值或者定时控制图形的位置和状态</source>
        <translation>Set the track points of the graphic in advance; the register value or a timer controls its position and state</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>显示选项卡-控制位地址</source>
        <translation>Show tab-Control bit address</translation>
    </message>
</context>
</TS>
