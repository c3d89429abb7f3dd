<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PropertyDialogKit</name>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choose a color</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>ConditionsPage</name>
    <message>
        <source>触摸选项卡-控制位地址</source>
        <translation>Touch Tab-Control Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知位地址</source>
        <translation>Touch Tab-Notification Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器地址</source>
        <translation>Touch Tab-Notification Register address</translation>
    </message>
    <message>
        <source>显示选项卡-控制位地址</source>
        <translation>Display Tab-Control Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器-设置值 不能为空!</source>
        <translation>Touch Tab-Notification Register address-setting value can't be empty!</translation>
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
</context>
<context>
    <name>FaceRows</name>
    <message>
        <source>位控制闪烁地址</source>
        <translation>Control flicker bit address</translation>
    </message>
</context>
</TS>
