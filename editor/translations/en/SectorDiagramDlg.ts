<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SectorDiagramDlg</name>
    <message>
        <source>扇形图</source>
        <translation>Sector Diagram</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>扇形颜色：</source>
        <translation>Sector Color:</translation>
    </message>
    <message>
        <source>数值背景色：</source>
        <translation>Value Background:</translation>
    </message>
    <message>
        <source>数值文本色：</source>
        <translation>Value Text Color:</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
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
        <source>起始角度：</source>
        <translation>Start Angle:</translation>
    </message>
    <message>
        <source>角度范围：</source>
        <translation>Angle Range:</translation>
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
        <source>最小值：</source>
        <translation>Minimum:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Maximum:</translation>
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
        <source>范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>数值超限显示不同颜色</source>
        <translation>Values over Limit Display in Different Colors</translation>
    </message>
    <message>
        <source>下限值：</source>
        <translation>Lower Limit:</translation>
    </message>
    <message>
        <source>上限值：</source>
        <translation>Upper Limit:</translation>
    </message>
    <message>
        <source>超下限颜色：</source>
        <translation>Below Lower Limit:</translation>
    </message>
    <message>
        <source>超上限颜色：</source>
        <translation>Above Upper Limit:</translation>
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
        <source>扇形图：</source>
        <translation>Sector Diagram:</translation>
    </message>
    <message>
        <source>以扇形大小显示寄存器的数值变化</source>
        <translation>Shows the value of a register by the size of a sector</translation>
    </message>
    <message>
        <source>刻度选项卡-刻度最小值不能为空!</source>
        <translation>Scale tab-The scale minimum cannot be empty!</translation>
    </message>
    <message>
        <source>刻度选项卡-刻度最大值不能为空!</source>
        <translation>Scale tab-The scale maximum cannot be empty!</translation>
    </message>
    <message>
        <source>刻度选项卡-最大值不能小于或等于最小值!</source>
        <translation>Scale tab-The maximum cannot be less than or equal to the minimum!</translation>
    </message>
    <message>
        <source>刻度选项卡-刻度最小值与最大值不能相等!</source>
        <translation>Scale tab-The scale minimum and maximum cannot be equal!</translation>
    </message>
    <message>
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>控件显隐</source>
        <translation>Control Blink</translation>
    </message>
    <message>
        <source>显示选项卡-控制位地址-</source>
        <translation>Display tab-Control bit address-</translation>
    </message>
</context>
</TS>
