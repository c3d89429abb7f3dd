<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WordButtonDlg</name>
    <message>
        <source>字按钮</source>
        <translation>Word Button</translation>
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
        <source>对数据寄存器进行设定常数、输入数值、加、减、递加、递减、输入密码等操作。</source>
        <translation>Set constants, input values, plus, minus,Increasing,Decreasing, enter passwords, etc. on data registers.</translation>
    </message>
    <message>
        <source>字按钮：</source>
        <translation>Word Button:</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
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
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address:</translation>
    </message>
    <message>
        <source>地址偏移</source>
        <translation>Address Offset</translation>
    </message>
    <message>
        <source>常 数：</source>
        <translation>Constant:</translation>
    </message>
    <message>
        <source>延迟时间：</source>
        <translation>Delay Time:</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Minimum :</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total  Digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimal Places:</translation>
    </message>
    <message>
        <source>自动关闭</source>
        <translation>Auto close</translation>
    </message>
    <message>
        <source>需要确认</source>
        <translation>Need confirm</translation>
    </message>
    <message>
        <source>触发方式</source>
        <translation>Trigger Mode</translation>
    </message>
    <message>
        <source>设定常数</source>
        <translation>Set Constant</translation>
    </message>
    <message>
        <source>加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>输入数值</source>
        <translation>Enter Value</translation>
    </message>
    <message>
        <source>连续递加</source>
        <translation>Continuous Increase</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Enter Password</translation>
    </message>
    <message>
        <source>减</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>连续递减</source>
        <translation>Continuous Decrease</translation>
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
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD正整数</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD正整数</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Floating Point</translation>
    </message>
    <message>
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>文字显隐</source>
        <translation>Text Blink</translation>
    </message>
    <message>
        <source>控件显隐</source>
        <translation>Control Blink</translation>
    </message>
    <message>
        <source>背景切换</source>
        <translation>Background Switch</translation>
    </message>
    <message>
        <source>写偏移地址</source>
        <translation>Write Offset address</translation>
    </message>
    <message>
        <source>触摸选项卡-控制位地址</source>
        <translation>Touch Tab-Control Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知位地址</source>
        <translation>Touch Tab-Notification Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器</source>
        <translation>Touch Tab-Notification Register address</translation>
    </message>
    <message>
        <source>显示选项卡-控制位地址</source>
        <translation>Display Tab-Control Bit address</translation>
    </message>
    <message>
        <source>常数设置错误!</source>
        <translation>Constant setting error!</translation>
    </message>
    <message>
        <source>常数输入格式错误</source>
        <translation>Constant input format error</translation>
    </message>
    <message>
        <source>常数超出范围: %1</source>
        <translation>Constant out of range: %1</translation>
    </message>
    <message>
        <source>最小值输入格式错误</source>
        <translation>Minimum value input format error</translation>
    </message>
    <message>
        <source>最大值输入格式错误</source>
        <translation>Maximum input format error</translation>
    </message>
    <message>
        <source>最小值不能大于等于最大值</source>
        <translation>The minimum value cannot be greater than or equal to the maximum value</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器-设置值 不能为空!</source>
        <translation>Touch Tab-Notification Register address-setting value can't be empty!</translation>
    </message>
    <message>
        <source>*100ms</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>*100ms</translation>
    </message>
    <message>
        <source>s</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>s</translation>
    </message>
</context>
</TS>
