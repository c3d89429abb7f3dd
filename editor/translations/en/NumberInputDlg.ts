<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>NumberInputDlg</name>
    <message>
        <source>数值输入</source>
        <translation>Numerical Input</translation>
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
        <source>数值输入：</source>
        <translation>Numerical Input:</translation>
    </message>
    <message>
        <source>输入并显示寄存器数值</source>
        <translation>Input and Display Register Value</translation>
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
        <source>触摸</source>
        <translation>Touch</translation>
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
        <source>写入地址：</source>
        <translation>Write Address:</translation>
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
        <source>监视地址与写入地址相同</source>
        <translation>Monitor Address Identical to Write Address</translation>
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
        <source>密码输入模式</source>
        <translation>Password Input Mode</translation>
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
        <source>触发方式</source>
        <translation>Trigger Mode</translation>
    </message>
    <message>
        <source>按下有效</source>
        <translation>Press Valid</translation>
    </message>
    <message>
        <source>释放有效</source>
        <translation>Release Valid</translation>
    </message>
    <message>
        <source>需要确认</source>
        <translation>Need confirm</translation>
    </message>
    <message>
        <source>自动关闭</source>
        <translation>Auto close</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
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
        <source>限定输入值范围</source>
        <translation>Restrict Input Range</translation>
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
        <source>输入值范围可变</source>
        <translation>Input Range Variable</translation>
    </message>
    <message>
        <source>输入键盘初始显示监视数值</source>
        <translation>Keyboard Show Initial Value</translation>
    </message>
    <message>
        <source>数值超限显示不同颜色</source>
        <translation>Values over Limit Display in Different Colors</translation>
    </message>
    <message>
        <source>上下限值可变</source>
        <translation>Limit Range Variable</translation>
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
        <source>写入偏移地址-</source>
        <translation>Write offset address-</translation>
    </message>
    <message>
        <source>监视偏移地址-</source>
        <translation>Monitor offset address-</translation>
    </message>
    <message>
        <source>范围选项卡-最小值不能为空!</source>
        <translation>Range tab-the minimum cannot be empty!</translation>
    </message>
    <message>
        <source>范围选项卡-最大值不能为空!</source>
        <translation>Range tab-the maximum cannot be empty!</translation>
    </message>
    <message>
        <source>范围选项卡-最大值不能小于或等于最小值!</source>
        <translation>Range tab-the maximum cannot be less than or equal to the minimum!</translation>
    </message>
    <message>
        <source>触摸选项卡-控制位地址</source>
        <translation>Touch Tab-Control Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知位地址-</source>
        <translation>Touch Tab-Notification Bit address-</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器地址-</source>
        <translation>Touch Tab-Notification Register address-</translation>
    </message>
    <message>
        <source>显示选项卡-控制位地址-</source>
        <translation>Display Tab-Control Bit address-</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器-设置值 不能为空!</source>
        <translation>Touch Tab-Notification Register address-setting value can't be empty!</translation>
    </message>
</context>
</TS>
