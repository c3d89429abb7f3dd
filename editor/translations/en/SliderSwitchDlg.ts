<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SliderSwitchDlg</name>
    <message>
        <source>滑块</source>
        <translation>Slider</translation>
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
        <source>滑块：</source>
        <translation>Slider:</translation>
    </message>
    <message>
        <source>以滑动块形式改变和显示寄存器的数值</source>
        <translation>Change and display register values as sliders</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border Color:</translation>
    </message>
    <message>
        <source>滑轨色：</source>
        <translation>Rail Color:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address:</translation>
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
        <source>显示刻度</source>
        <translation>Display Scale</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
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
        <source>刻度标示</source>
        <translation>Scale Mark</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font Size:</translation>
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
        <source>触摸</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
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
        <source>基本选项卡-最小值不是%1!</source>
        <translation>Basic Tab - The minimum is no %1!</translation>
    </message>
    <message>
        <source>基本选项卡-最大值不是%1!</source>
        <translation>Basic Tab - The maximum is no %1!</translation>
    </message>
    <message>
        <source>基本选项卡-最大值不能小于或等于最小值!</source>
        <translation>Basic Tab-The maximum cannot be less than or equal to the minimum!</translation>
    </message>
    <message>
        <source>刻度选项卡-刻度最小值不能为空!</source>
        <translation>Scale Tab - Minimum value cannot be empty!</translation>
    </message>
    <message>
        <source>刻度选项卡-刻度最大值不能为空!</source>
        <translation>Scale Tab - Maximum value cannot be empty!</translation>
    </message>
    <message>
        <source>刻度选项卡-最大值不能小于或等于最小值!</source>
        <translation>Scale Tab - Min cannot be greater than or equal to Max!</translation>
    </message>
</context>
</TS>
