<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>NumberShowDlg</name>
    <message>
        <source>数值显示</source>
        <translation>Numerical Display</translation>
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
        <source>数值显示：</source>
        <translation>Numerical Display:</translation>
    </message>
    <message>
        <source>显示寄存器数值</source>
        <translation>Display Register Value</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>显示类型：</source>
        <translation>Display Type:</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Address:</translation>
    </message>
    <message>
        <source>地址偏移</source>
        <translation>Address Offset</translation>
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
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>增 益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>偏移量：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>缩放计算助手</source>
        <translation>Calculating zoom</translation>
    </message>
    <message>
        <source>数值超限显示不同颜色</source>
        <translation>Values Over Limit Display in Different Colors</translation>
    </message>
    <message>
        <source>上下限值可变</source>
        <translation>Variable Range</translation>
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
        <source>超下限颜色</source>
        <translation>Lower Limit Color</translation>
    </message>
    <message>
        <source>超上限颜色</source>
        <translation>Upper Limit Color</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>监视偏移地址</source>
        <translation>Monitor offset address</translation>
    </message>
</context>
</TS>
