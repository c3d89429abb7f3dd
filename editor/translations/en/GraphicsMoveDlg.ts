<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>GraphicsMoveDlg</name>
    <message>
        <source>根据寄存器数值动态地改变图形的状态和位置，产生移动动画效果</source>
        <translation>Dynamically change the state and position of the graph according to the register value to produce a moving animation</translation>
    </message>
    <message>
        <source>X坐标上限：</source>
        <translation>X Upper Limit:</translation>
    </message>
    <message>
        <source>X坐标下限大于X坐标上限</source>
        <translation>The lower X limit is greater than the upper X limit</translation>
    </message>
    <message>
        <source>X坐标下限：</source>
        <translation>X Lower Limit:</translation>
    </message>
    <message>
        <source>Y坐标上限：</source>
        <translation>Y Upper Limit:</translation>
    </message>
    <message>
        <source>Y坐标下限大于Y坐标上限</source>
        <translation>The lower Y limit is greater than the upper Y limit</translation>
    </message>
    <message>
        <source>Y坐标下限：</source>
        <translation>Y Lower Limit:</translation>
    </message>
    <message>
        <source>可同时做X和Y方向的移动</source>
        <translation>Move in X and Y directions at the same time</translation>
    </message>
    <message>
        <source>图形移动</source>
        <translation>Graphics Move</translation>
    </message>
    <message>
        <source>图形移动：</source>
        <translation>Graphics Move:</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>按比例移动时X坐标下限必须小于X坐标上限</source>
        <translation>In proportion the lower X limit must be below the upper X limit</translation>
    </message>
    <message>
        <source>按比例移动时Y坐标下限必须小于Y坐标上限</source>
        <translation>In proportion the lower Y limit must be below the upper Y limit</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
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
        <source>比例上限：</source>
        <translation>Ratio Upper Limit:</translation>
    </message>
    <message>
        <source>比例下限：</source>
        <translation>Ratio Lower Limit:</translation>
    </message>
    <message>
        <source>沿X轴做水平方向移动</source>
        <translation>Move horizontally along the X axis</translation>
    </message>
    <message>
        <source>沿X轴按比例做反水平方向移动</source>
        <translation>Proportional movement in the horizontal direction along the X axis</translation>
    </message>
    <message>
        <source>沿X轴按比例做水平方向移动</source>
        <translation>Move horizontally along the X axis in proportion</translation>
    </message>
    <message>
        <source>沿Y轴做垂直方向移动</source>
        <translation>Move vertically along the Y axis</translation>
    </message>
    <message>
        <source>沿Y轴按比例做反垂直方向移动</source>
        <translation>Proportional movement in thevertical direction along the Y axis</translation>
    </message>
    <message>
        <source>沿Y轴按比例做垂直方向移动</source>
        <translation>Move vertically along the Y axis in proportion</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Address:</translation>
    </message>
    <message>
        <source>移动方式：</source>
        <translation>Moving Mode:</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
</TS>
