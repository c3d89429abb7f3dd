<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BitButtonDlg</name>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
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
        <source>位按钮：</source>
        <translation>Bit Button:</translation>
    </message>
    <message>
        <source>监控ON/OFF状态</source>
        <translation>Monitor ON/OFF status</translation>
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
        <source>外形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>状态0文本</source>
        <translation>Status 0 Text</translation>
    </message>
    <message>
        <source>状态1文本</source>
        <translation>Status 1 Text</translation>
    </message>
    <message>
        <source>状态0图片</source>
        <translation>Status 0 Picture</translation>
    </message>
    <message>
        <source>状态1图片</source>
        <translation>Status 1 Picture</translation>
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
        <source>置位</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>点动</source>
        <translation>Jog</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>交替</source>
        <translation>Alternate</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address:</translation>
    </message>
    <message>
        <source>监视</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>监视地址与写入地址相同</source>
        <translation>Monitor Address Identical to Write Address</translation>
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
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>外 形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>当前状态：</source>
        <translation>Current State:</translation>
    </message>
    <message>
        <source>背景样式统一透明</source>
        <translation>All transparency</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>复制到状态1</source>
        <translation>Copy to state 1</translation>
    </message>
    <message>
        <source>复制到状态0</source>
        <translation>Copy to state 0</translation>
    </message>
    <message>
        <source>边 距：</source>
        <translation>Margin:</translation>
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
        <source>开关交替</source>
        <translation>Alternate switch states</translation>
    </message>
    <message>
        <source>背景切换</source>
        <translation>Background Switch</translation>
    </message>
    <message>
        <source>按下时为0</source>
        <translation>Press 0</translation>
    </message>
    <message>
        <source>按下时为1</source>
        <translation>Press 1</translation>
    </message>
    <message>
        <source>监视地址输入格式错误!</source>
        <translation>Monitor address input format error!</translation>
    </message>
</context>
</TS>
