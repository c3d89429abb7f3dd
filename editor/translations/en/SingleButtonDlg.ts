<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SingleButtonDlg</name>
    <message>
        <source>单选按钮</source>
        <translation>Radio Button</translation>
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
        <source>单选按钮：</source>
        <translation>Radio Button:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;点击某个状态，该控件就切换到指定的状态下，并将对应的值写入到地址中&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When a state is clicked, the control switches to the specified state and writes the corresponding value to the address.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>所有状态使用状态0的文本底色</source>
        <translation>All states use the state 0 text base color</translation>
    </message>
    <message>
        <source>分割线颜色：</source>
        <translation>Divide line color:</translation>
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
        <source>写入地址：</source>
        <translation>Write Address:</translation>
    </message>
    <message>
        <source> 触发方式</source>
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
        <source>状态序</source>
        <translation>State sequence</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Left to Right</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>Right to Left</translation>
    </message>
    <message>
        <source>从上到下</source>
        <translation>Up to Down</translation>
    </message>
    <message>
        <source>从下到上</source>
        <translation>Down to Up</translation>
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
</context>
</TS>
