<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MStateLightDlg</name>
    <message>
        <source>多态指示灯</source>
        <translation>Multi-State Lamp</translation>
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
        <source>多态指示灯：</source>
        <translation>Multi-State Lamp:</translation>
    </message>
    <message>
        <source>监视多个状态的变化</source>
        <translation>Monitor changes in multiple states</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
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
        <source>状态值类型</source>
        <translation>State Type</translation>
    </message>
    <message>
        <source>状态序号</source>
        <translation>State Number</translation>
    </message>
    <message>
        <source>2的n次幂(n是状态序号)</source>
        <translation>2 to the Power of n (n is the State Number)</translation>
    </message>
    <message>
        <source>自定义状态值</source>
        <translation>Custom State Value</translation>
    </message>
    <message>
        <source>定义状态值...</source>
        <translation>Custom State Value...</translation>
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
        <source>监视地址</source>
        <translation>Monitor address</translation>
    </message>
    <message>
        <source>显示选项卡-控制位地址</source>
        <translation>Display Tab-Control Bit Address</translation>
    </message>
</context>
</TS>
