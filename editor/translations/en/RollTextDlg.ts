<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RollTextDlg</name>
    <message>
        <source>广告跑马灯</source>
        <translation>AD Lamp</translation>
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
        <source>广告跑马灯：</source>
        <translation>AD Lamp:</translation>
    </message>
    <message>
        <source>滚动显示自定义的文本消息</source>
        <translation>Scroll display the information of custom text</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>滚动速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>滚动方向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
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
</context>
</TS>
