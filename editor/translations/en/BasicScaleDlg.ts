<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BasicScaleDlg</name>
    <message>
        <source>刻度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>刻度颜色：</source>
        <translation>Scale Color:</translation>
    </message>
    <message>
        <source>主刻度数：</source>
        <translation>Major Ticks:</translation>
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
        <source>标示颜色：</source>
        <translation>Mark Color:</translation>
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
        <source>总位数：</source>
        <translation>Total Digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimal Places:</translation>
    </message>
    <message>
        <source>刻度位置</source>
        <translation>Scale Position</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>刻度方向</source>
        <translation>Scale Direction</translation>
    </message>
    <message>
        <source>向左/向下</source>
        <translation>Left/Down</translation>
    </message>
    <message>
        <source>向右/向上</source>
        <translation>Right/Up</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>最小值不能为空!</source>
        <translation>The minimum cannot be empty!</translation>
    </message>
    <message>
        <source>最大值不能为空!</source>
        <translation>The maximum cannot be empty!</translation>
    </message>
    <message>
        <source>最大值不能小于或等于最小值!</source>
        <translation>The maximum cannot be less than or equal to the minimum!</translation>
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
