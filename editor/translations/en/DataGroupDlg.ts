<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DataGroupDlg</name>
    <message>
        <source>数据群组显示</source>
        <translation>Datagroup Display</translation>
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
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>读取触发位：</source>
        <translation>Read Trigger Bit:</translation>
    </message>
    <message>
        <source>自动复位</source>
        <translation>Auto Reset</translation>
    </message>
    <message>
        <source>柱状数目：</source>
        <translation>Bar Number:</translation>
    </message>
    <message>
        <source>当前柱状：</source>
        <translation>Current Bar:</translation>
    </message>
    <message>
        <source>底色：</source>
        <translation>Bg Color:</translation>
    </message>
    <message>
        <source>清除触发位：</source>
        <translation>Clear Trigger Bit:</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>Read Address:</translation>
    </message>
    <message>
        <source>读取个数：</source>
        <translation>Read Number:</translation>
    </message>
    <message>
        <source>坐标轴</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>轴刻度颜色：</source>
        <translation>Scale Color:</translation>
    </message>
    <message>
        <source>网格颜色：</source>
        <translation>Grid Color:</translation>
    </message>
    <message>
        <source>X轴</source>
        <translation>X Axis</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Display Scale</translation>
    </message>
    <message>
        <source>主刻度数：</source>
        <translation>Major Scale:</translation>
    </message>
    <message>
        <source>次刻度数：</source>
        <translation>Minor Scale:</translation>
    </message>
    <message>
        <source>显示竖直网格线</source>
        <translation>Display Vertical Grid lines</translation>
    </message>
    <message>
        <source>显示刻度标示</source>
        <translation>Display Scale Mark</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y Axis</translation>
    </message>
    <message>
        <source>显示水平网格线</source>
        <translation>Display Horizontal Grid lines</translation>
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
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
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
        <source>样  式：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>线  型：</source>
        <translation>Line Type:</translation>
    </message>
    <message>
        <source>颜  色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>不填充</source>
        <translation>Not Fill</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>读取地址: 柱状 </source>
        <translation>Read address: Bar </translation>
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
</context>
</TS>
