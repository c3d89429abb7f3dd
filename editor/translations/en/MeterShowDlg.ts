<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MeterShowDlg</name>
    <message>
        <source>仪表</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>指针转动方向</source>
        <translation>Pointer Direction</translation>
    </message>
    <message>
        <source>顺时钟</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>逆时钟</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Address:</translation>
    </message>
    <message>
        <source>指针颜色：</source>
        <translation>Pointer Color:</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>背景颜色：</source>
        <translation>Background Color:</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>背景透明</source>
        <translation>Transparent Background</translation>
    </message>
    <message>
        <source>针座颜色：</source>
        <translation>Hub Color:</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>主刻度色：</source>
        <translation>Major Tick Color:</translation>
    </message>
    <message>
        <source>主刻度数：</source>
        <translation>Major Ticks:</translation>
    </message>
    <message>
        <source>次刻度色：</source>
        <translation>Minor Tick Color:</translation>
    </message>
    <message>
        <source>次刻度数：</source>
        <translation>Minor Ticks:</translation>
    </message>
    <message>
        <source>刻度标示</source>
        <translation>Scale Marks</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>字体颜色：</source>
        <translation>Font Color:</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total Digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimal Places:</translation>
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
        <source>仪表：</source>
        <translation>Meter:</translation>
    </message>
    <message>
        <source>以仪表指针的位置显示寄存器的数值变化</source>
        <translation>Shows the value of a register by the position of the meter's pointer</translation>
    </message>
    <message>
        <source>刻度选项卡-最小值不能为空!</source>
        <translation>Scale tab-The minimum cannot be empty!</translation>
    </message>
    <message>
        <source>刻度选项卡-最大值不能为空!</source>
        <translation>Scale tab-The maximum cannot be empty!</translation>
    </message>
    <message>
        <source>刻度选项卡-最大值不能小于或等于最小值!</source>
        <translation>Scale tab-The maximum cannot be less than or equal to the minimum!</translation>
    </message>
    <message>
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>控件显隐</source>
        <translation>Control Blink</translation>
    </message>
</context>
</TS>
