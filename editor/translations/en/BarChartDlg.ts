<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BarChartDlg</name>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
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
        <source>表示值范围可变</source>
        <translation>Variable Range</translation>
    </message>
    <message>
        <source>使能两极柱</source>
        <translation>Enable polar column</translation>
    </message>
    <message>
        <source>分割点：</source>
        <translation>Split Point:</translation>
    </message>
    <message>
        <source> 外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>外形样式</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>柱图样式：</source>
        <translation>Bar Style:</translation>
    </message>
    <message>
        <source>柱图颜色：</source>
        <translation>Bar Color:</translation>
    </message>
    <message>
        <source>柱图样式色：</source>
        <translation>Bar FG Color:</translation>
    </message>
    <message>
        <source>背景透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Display Scale</translation>
    </message>
    <message>
        <source>显示刻度值</source>
        <translation>Display scale value</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>液体生长方向</source>
        <translation>Liquid growth direction</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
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
        <source>刻度位置</source>
        <translation>Scale Position</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>刻度长度:</source>
        <translation>Scale Length:</translation>
    </message>
    <message>
        <source>刻度颜色：</source>
        <translation>Scale Color:</translation>
    </message>
    <message>
        <source>主刻度数：</source>
        <translation>Major Scale Number:</translation>
    </message>
    <message>
        <source>次刻度数：</source>
        <translation>Minor Scale Number:</translation>
    </message>
    <message>
        <source>刻度字号：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>标示颜色：</source>
        <translation>Font Color:</translation>
    </message>
    <message>
        <source>刻度最小值：</source>
        <translation>Scale minimum:</translation>
    </message>
    <message>
        <source>刻度最大值：</source>
        <translation>Scale maximum:</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total digits:</translation>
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
        <translation>Value over limit display in different colors</translation>
    </message>
    <message>
        <source>上下限值可变</source>
        <translation>Variable Range</translation>
    </message>
    <message>
        <source>下限值：</source>
        <translation>Lower limit:</translation>
    </message>
    <message>
        <source>上限值：</source>
        <translation>Upper limit:</translation>
    </message>
    <message>
        <source>超下限颜色</source>
        <translation>Lower limit color</translation>
    </message>
    <message>
        <source>超上限颜色</source>
        <translation>Upper limit color</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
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
        <source>柱状图：</source>
        <translation>Bar Graph:</translation>
    </message>
    <message>
        <source>以棒图形式实时显示寄存器的数值变化</source>
        <translation>Display the value change of register in real time in the form of bar graph</translation>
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
        <source>当前值显隐</source>
        <translation>Current Value Blink</translation>
    </message>
    <message>
        <source>基本选项卡-最小值不能为空!</source>
        <translation>Basic Tab - Minimum value cannot be empty!</translation>
    </message>
    <message>
        <source>基本选项卡-最大值不能为空!</source>
        <translation>Basic Tab - Maximum value cannot be empty!</translation>
    </message>
    <message>
        <source>基本选项卡-最小值不能大于或等于最大值!</source>
        <translation>Basic Tab - Min cannot be greater than or equal to Max!</translation>
    </message>
    <message>
        <source>范围选项卡-下限值不能为空!</source>
        <translation>Range Tab-Lower limit cannot be empty!</translation>
    </message>
    <message>
        <source>范围选项卡-上限值不能为空!</source>
        <translation>Range Tab-Upper limit cannot be empty!</translation>
    </message>
    <message>
        <source>范围选项卡-上限值不能小于下限值!</source>
        <translation>Range Tab-The upper limit cannot be less than the lower limit!</translation>
    </message>
    <message>
        <source>外观选项卡-刻度最小值不能为空!</source>
        <translation>Appearance Tab - Tick Min value cannot be empty!</translation>
    </message>
    <message>
        <source>外观选项卡-刻度最大值不能为空!</source>
        <translation>Appearance Tab - Tick Max value cannot be empty!</translation>
    </message>
    <message>
        <source>外观选项卡-刻度最小值不能大于或等于最大值!</source>
        <translation>Appearance Tab - Tick Min cannot be greater than or equal to Max!</translation>
    </message>
    <message>
        <source>两极柱分割点不能为空!</source>
        <translation>The pole split point cannot be empty!</translation>
    </message>
</context>
</TS>
