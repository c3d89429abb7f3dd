<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HistoryChartDlg</name>
    <message>
        <source>历史趋势图</source>
        <translation>Historical Trend</translation>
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
        <source>历史数据：</source>
        <translation>Historical data:</translation>
    </message>
    <message>
        <source>显示模式控制</source>
        <translation>Display mode control</translation>
    </message>
    <message>
        <source>曲线显示控制</source>
        <translation>Curve display control</translation>
    </message>
    <message>
        <source>控制地址：</source>
        <translation>Ctrl address:</translation>
    </message>
    <message>
        <source>开始时间：</source>
        <translation>Start time:</translation>
    </message>
    <message>
        <source>结束时间：</source>
        <translation>End time:</translation>
    </message>
    <message>
        <source>曲线条数：</source>
        <translation>Number of curve:</translation>
    </message>
    <message>
        <source>数据源</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Linetype</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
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
        <source>次刻度数：</source>
        <translation>Minor scale:</translation>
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
        <source>字体大小：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>时间格式：</source>
        <translation>Time format:</translation>
    </message>
    <message>
        <source>日期格式：</source>
        <translation>Date format:</translation>
    </message>
    <message>
        <source>X轴时间范围：</source>
        <translation>X-axis time range:</translation>
    </message>
    <message>
        <source>天：</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>小时：</source>
        <translation>Hour:</translation>
    </message>
    <message>
        <source>分钟：</source>
        <translation>Minute:</translation>
    </message>
    <message>
        <source>秒：</source>
        <translation>Second:</translation>
    </message>
    <message>
        <source>动态调整X轴范围</source>
        <translation>Dynamically adjust the X-axis range</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data type:</translation>
    </message>
    <message>
        <source>X轴范围：</source>
        <translation>X-axis range:</translation>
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
        <translation>Decimal places:</translation>
    </message>
    <message>
        <source>Y轴范围：</source>
        <translation>Y-axis range:</translation>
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
        <source>轴刻度颜色：</source>
        <translation>Scale color:</translation>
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
        <source>启用游标线</source>
        <translation>Enable cursor lines</translation>
    </message>
    <message>
        <source>水平滚动条</source>
        <translation>Horizontal scroll bar</translation>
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
        <source>开始时间地址</source>
        <translation>Start time address</translation>
    </message>
    <message>
        <source>结束时间地址</source>
        <translation>End time address</translation>
    </message>
    <message>
        <source>坐标轴选项卡-时间范围 (天*24*3600+小时*3600+分钟*60+秒) 不能等于0或大于%1!</source>
        <translation>Axis tab - Time range (days * 24 * 3600+hours * 3600+minutes * 60+seconds) cannot be equal to 0 or greater than%1!</translation>
    </message>
    <message>
        <source>坐标轴选项卡-Y轴最小值不能为空!</source>
        <translation>Axis tab - Y-axis minimum value cannot be empty!</translation>
    </message>
    <message>
        <source>坐标轴选项卡-Y轴最大值不能为空!</source>
        <translation>Axis tab - Y-axis maximum value cannot be empty!</translation>
    </message>
    <message>
        <source>坐标轴选项卡-Y轴最大值不能小于或等于最小值!</source>
        <translation>Axis tab - Y-axis Min cannot be greater than or equal to Max!</translation>
    </message>
    <message>
        <source>曲线%1的数据源不是所选历史数据组的数据项!</source>
        <translation>The data source of curve %1 is no item of the chosen history data group!</translation>
    </message>
    <message>
        <source>游标线写入地址</source>
        <translation>Vernier line write address</translation>
    </message>
    <message>
        <source>曲线显示控制地址</source>
        <translation>Curve display control address</translation>
    </message>
    <message>
        <source>显示模式控制地址</source>
        <translation>Display mode control address</translation>
    </message>
    <message>
        <source>x轴范围地址</source>
        <translation>X-axis range address</translation>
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
</TS>
