<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>XYCurveChartDlg</name>
    <message>
        <source>XY曲线图</source>
        <translation>XY Curve Chart</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>自动刷新</source>
        <translation>Auto refresh</translation>
    </message>
    <message>
        <source>手动刷新</source>
        <translation>Manual refresh</translation>
    </message>
    <message>
        <source>周期：</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>x100ms</source>
        <translation>x100ms</translation>
    </message>
    <message>
        <source>控制地址：</source>
        <translation>Control address:</translation>
    </message>
    <message>
        <source>曲线数目：</source>
        <translation>Number of curves:</translation>
    </message>
    <message>
        <source>曲线1</source>
        <translation>Curve 1</translation>
    </message>
    <message>
        <source>曲线2</source>
        <translation>Curve 2</translation>
    </message>
    <message>
        <source>曲线3</source>
        <translation>Curve 3</translation>
    </message>
    <message>
        <source>曲线4</source>
        <translation>Curve 4</translation>
    </message>
    <message>
        <source>曲线5</source>
        <translation>Curve 5</translation>
    </message>
    <message>
        <source>曲线6</source>
        <translation>Curve 6</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data type:</translation>
    </message>
    <message>
        <source>线型：</source>
        <translation>Line type:</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>Read address:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Y轴地址：</source>
        <translation>Y-axis address:</translation>
    </message>
    <message>
        <source>点数：</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>X轴数据和Y轴数据取自不同地址</source>
        <translation>X and Y are taken from different addresses</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>坐标轴</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>X轴</source>
        <translation>X Axis</translation>
    </message>
    <message>
        <source>主刻度数：</source>
        <translation>Major scale:</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Min value:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Max value:</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Display scale</translation>
    </message>
    <message>
        <source>显示刻度标签</source>
        <translation>Show scale labels</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>动态调整X轴范围</source>
        <translation>Dynamically adjust the X-axis range</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y Axis</translation>
    </message>
    <message>
        <source>次刻度数：</source>
        <translation>Minor scale:</translation>
    </message>
    <message>
        <source>单位：</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimal places:</translation>
    </message>
    <message>
        <source>动态调整Y轴范围</source>
        <translation>Dynamically adjust the Y-axis range</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>坐标区背景色：</source>
        <translation>Background (axis):</translation>
    </message>
    <message>
        <source>坐标区透明度：</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>网格区背景色：</source>
        <translation>Background (grid):</translation>
    </message>
    <message>
        <source>网格线颜色：</source>
        <translation>Gridline color:</translation>
    </message>
    <message>
        <source>轴刻度颜色:</source>
        <translation>Axis scale color:</translation>
    </message>
    <message>
        <source>显示竖直网格线</source>
        <translation>Display vertical grid lines</translation>
    </message>
    <message>
        <source>显示水平网格线</source>
        <translation>Display horizontal grid lines</translation>
    </message>
    <message>
        <source>画点标记（曲线）</source>
        <translation>Draw point markers (curves)</translation>
    </message>
    <message>
        <source>画连接线（曲线）</source>
        <translation>Draw connecting lines (curves)</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>x轴最大、最小值输入错误。注意最小值不能大于等于最大值。</source>
        <translation>Input error of maximum and minimum values for x-axis. Note that the minimum value cannot be greater than or equal to the maximum value.</translation>
    </message>
    <message>
        <source>Y轴最大、最小值输入错误。注意最小值不能大于等于最大值。</source>
        <translation>The maximum and minimum values of the Y-axis are input incorrectly. Note that the minimum value cannot be greater than or equal to the maximum value.</translation>
    </message>
    <message>
        <source>X轴最小值地址</source>
        <translation>X-axis minimum value address</translation>
    </message>
    <message>
        <source>X轴最大值地址</source>
        <translation>X-axis maximum value address</translation>
    </message>
    <message>
        <source>Y轴最小值地址</source>
        <translation>Y-axis minimum value address</translation>
    </message>
    <message>
        <source>Y轴最大值地址</source>
        <translation>Y-axis maximum value address</translation>
    </message>
</context>
<context>
    <name>XYCurvePages</name>
    <message>
        <source>X轴地址：</source>
        <translation>X-axis address:</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>Read address:</translation>
    </message>
    <message>
        <source>检测曲线地址失败</source>
        <translation>Failed to detect curve address</translation>
    </message>
    <message>
        <source>曲线%1 （X轴）读取地址</source>
        <translation>Curve%1 (X-axis) read address</translation>
    </message>
    <message>
        <source>曲线%1 Y轴读取地址</source>
        <translation>Curve%1 Y-axis read address</translation>
    </message>
</context>
</TS>
