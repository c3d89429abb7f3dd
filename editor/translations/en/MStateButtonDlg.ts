<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MStateButtonDlg</name>
    <message>
        <source>多态按钮</source>
        <translation>Multi-State Button</translation>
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
        <source>多态按钮：</source>
        <translation>Multi-State Button:</translation>
    </message>
    <message>
        <source>监视和控制多个状态的变化</source>
        <translation>Monitor and control changes in multiple states</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>状态切换方式：</source>
        <translation>State Switch Mode:</translation>
    </message>
    <message>
        <source>常数：</source>
        <translation>Constant:</translation>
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
        <source>监视地址：</source>
        <translation>Monitor Address:</translation>
    </message>
    <message>
        <source>监视地址与写入地址相同</source>
        <translation>Monitor Address Identical to Write Address</translation>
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
        <source>键盘输入</source>
        <translation>Keyboard input</translation>
    </message>
    <message>
        <source>输入常数</source>
        <translation>Enter constant</translation>
    </message>
    <message>
        <source>递加</source>
        <translation>Increasing</translation>
    </message>
    <message>
        <source>递减</source>
        <translation>Decreasing</translation>
    </message>
    <message>
        <source>循环递加</source>
        <translation>Loopback increase</translation>
    </message>
    <message>
        <source>循环递减</source>
        <translation>Loopback decrease</translation>
    </message>
    <message>
        <source>监视地址</source>
        <translation>Monitor address</translation>
    </message>
</context>
</TS>
