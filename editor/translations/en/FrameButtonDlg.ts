<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FrameButtonDlg</name>
    <message>
        <source>打开画面</source>
        <translation>Open Frame</translation>
    </message>
    <message>
        <source>打开前一画面</source>
        <translation>Open Previous Frame</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>打开窗口</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>打开系统窗口</source>
        <translation>Open System Window</translation>
    </message>
    <message>
        <source>关闭系统窗口</source>
        <translation>Close System Window</translation>
    </message>
    <message>
        <source>释放有效</source>
        <translation>Release Valid</translation>
    </message>
    <message>
        <source>按下有效</source>
        <translation>Press Valid</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>打开的画面：</source>
        <translation>Open Frame:</translation>
    </message>
    <message>
        <source>触发方式</source>
        <translation>Trigger Mode</translation>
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
        <source>标号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>画面按钮：</source>
        <translation>Frame Button:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;控制画面和窗口的显示与隐藏&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>Control frame and window display or hiding.</translation>
    </message>
    <message>
        <source>画面按钮</source>
        <translation>Frame Button</translation>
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
        <source>只能在窗口中使用 关闭窗口 功能!</source>
        <translation>Only available in windows Closing window Function!</translation>
    </message>
    <message>
        <source>只能在系统窗口中使用 关闭系统窗口 功能!</source>
        <translation>Only available in system windows Closing system window Function!</translation>
    </message>
    <message>
        <source>只能在画面中使用 打开前一画面 功能!</source>
        <translation>Use only in the Frame Open the previous Frame Function! </translation>
    </message>
    <message>
        <source>没有可以打开的窗口!</source>
        <translation>No window to open!</translation>
    </message>
</context>
</TS>
