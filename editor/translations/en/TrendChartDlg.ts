<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TrendChartDlg</name>
    <message>
        <source>趋势图</source>
        <translation>Trend Chart</translation>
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
        <source>采样周期：</source>
        <translation>Sampling period:</translation>
    </message>
    <message>
        <source>x 100ms</source>
        <translation>x 100ms</translation>
    </message>
    <message>
        <source>单条曲线记录数：</source>
        <translation>Records per curve:</translation>
    </message>
    <message>
        <source>读取触发位</source>
        <translation>Read trigger bit</translation>
    </message>
    <message>
        <source>位地址：</source>
        <translation>Bit address:</translation>
    </message>
    <message>
        <source>自动复位</source>
        <translation>Auto reset</translation>
    </message>
    <message>
        <source>清除触发位</source>
        <translation>Clear trigger bit</translation>
    </message>
    <message>
        <source>曲线数目：</source>
        <translation>Number of curves:</translation>
    </message>
    <message>
        <source> 曲线1 </source>
        <translation>Curve 1</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data type:</translation>
    </message>
    <message>
        <source>地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>线型：</source>
        <translation>Line type:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source> 曲线2 </source>
        <translation>Curve 2</translation>
    </message>
    <message>
        <source> 曲线3 </source>
        <translation>Curve 3</translation>
    </message>
    <message>
        <source> 曲线4 </source>
        <translation>Curve 4</translation>
    </message>
    <message>
        <source> 曲线5 </source>
        <translation>Curve 5</translation>
    </message>
    <message>
        <source> 曲线6 </source>
        <translation>Curve 6</translation>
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
        <source>模式：</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>主刻度数：</source>
        <translation>Major scale:</translation>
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
        <source>日期格式：</source>
        <translation>Date format:</translation>
    </message>
    <message>
        <source>时间格式：</source>
        <translation>Time format:</translation>
    </message>
    <message>
        <source>动态调整X轴范围</source>
        <translation>Adjustable range</translation>
    </message>
    <message>
        <source>（单位：点）</source>
        <translation>(Unit: points)</translation>
    </message>
    <message>
        <source>X轴范围：</source>
        <translation>X-axis range:</translation>
    </message>
    <message>
        <source>次刻度数：</source>
        <translation>Minor scale:</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y Axis</translation>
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
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>动态调整Y轴范围</source>
        <translation>Adjustable range</translation>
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
        <source>水平滚动条</source>
        <translation>Horizontal scroll bar</translation>
    </message>
    <message>
        <source>启用游标线</source>
        <translation>Enable cursor lines</translation>
    </message>
    <message>
        <source>颜  色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write address:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>采样点</source>
        <translation>Sampling points</translation>
    </message>
    <message>
        <source>绝对时间</source>
        <translation>Absolute time</translation>
    </message>
    <message>
        <source>相对时间</source>
        <translation>Relative time</translation>
    </message>
    <message>
        <source>（单位：秒）</source>
        <translation>(Unit: seconds)</translation>
    </message>
    <message>
        <source>X轴范围地址</source>
        <translation>X-axis range address</translation>
    </message>
    <message>
        <source>X轴范围错误</source>
        <translation>X-axis range error</translation>
    </message>
    <message>
        <source>游标线写入地址</source>
        <translation>Vernier  line write address</translation>
    </message>
    <message>
        <source>单条曲线记录数 * 曲线数 不能大于 %1</source>
        <translation>Number of single curve records * number of curves cannot be greater than %1</translation>
    </message>
    <message>
        <source>Y轴最小值地址</source>
        <translation>Y-axis minimum value address</translation>
    </message>
    <message>
        <source>Y轴最大值地址</source>
        <translation>Y-axis maximum value address</translation>
    </message>
    <message>
        <source>Y轴的最小值不能大于等于最大值</source>
        <translation>The minimum value of the Y-axis cannot be greater than or equal to the maximum value</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
</TS>
