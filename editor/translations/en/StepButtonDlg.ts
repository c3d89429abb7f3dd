<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>StepButtonDlg</name>
    <message>
        <source>步进按钮</source>
        <translation>Stepping Button</translation>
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
        <source>步进按钮：</source>
        <translation>Stepping Button:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;每点击该控件一次，该控件的状态就会顺序轮回切换，并将该状态下对应的值写入地址中&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Each click on the control once, the state of the control will be switched sequentially, and the corresponding value in the state is written to the address&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
<context>
    <name>StepStatesPages</name>
    <message>
        <source>状态总数：</source>
        <translation>Total Status:</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Current State:</translation>
    </message>
    <message>
        <source>外形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>分割线颜色：</source>
        <translation>Device line color:</translation>
    </message>
    <message>
        <source>文本底色：</source>
        <translation>Text base color:</translation>
    </message>
    <message>
        <source>按钮间隔：</source>
        <translation>Button space:</translation>
    </message>
    <message>
        <source>当前状态</source>
        <translation>Current State</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>所有状态使用状态0的外形设置</source>
        <translation>Use the Appearance Setting of State 0 for All States</translation>
    </message>
    <message>
        <source>闪烁：</source>
        <translation>Flicker:</translation>
    </message>
    <message>
        <source>位控制闪烁</source>
        <translation>Bit control</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>所有语言使用第一种语言的文本</source>
        <translation>All Texts Use the First Language</translation>
    </message>
    <message>
        <source>使用文本库</source>
        <translation>Use text library</translation>
    </message>
    <message>
        <source>文本库</source>
        <translation>Text Library</translation>
    </message>
    <message>
        <source>文本内容：</source>
        <translation>Text Content:</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>字距：</source>
        <translation>Word Space:</translation>
    </message>
    <message>
        <source>所有状态使用状态0的文本属性</source>
        <translation>All States Use State 0 Text Attribute</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>选择图片：</source>
        <translation>Select Picture:</translation>
    </message>
    <message>
        <source>适合控件大小</source>
        <translation>Fit control size</translation>
    </message>
    <message>
        <source>边 距：</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Delete Picture</translation>
    </message>
    <message>
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>控件显隐</source>
        <translation>Control Blink</translation>
    </message>
    <message>
        <source>当前状态显隐</source>
        <translation>Current State Blink</translation>
    </message>
    <message>
        <source>位控制闪烁地址</source>
        <translation>Control flicker bit address</translation>
    </message>
</context>
<context>
    <name>StepStatesDialog</name>
    <message>
        <source>功能选项卡-状态%1的自定义状态值“%2”不是%3!</source>
        <translation>Function Tab - the custom value "%2" of state %1 is no %3!</translation>
    </message>
</context>
</TS>
