<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MultiCopyDlg</name>
    <message>
        <source>多重复制</source>
        <translation>Multiple Copy</translation>
    </message>
    <message>
        <source>复制个数</source>
        <translation>Copy Number</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>水平间距：</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>垂直间距：</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>水平增加</source>
        <translation>Horizontal Increase</translation>
    </message>
    <message>
        <source>垂直增加</source>
        <translation>Vertical Increase</translation>
    </message>
    <message>
        <source>间隔：</source>
        <translation>Interval:</translation>
    </message>
</context>
<context>
    <name>FrameDlg</name>
    <message>
        <source>请输入画面名称!</source>
        <translation>Please enter the frame name!</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Frame</translation>
    </message>
    <message>
        <source>画面名称：</source>
        <translation>Frame Name:</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>画面编号：</source>
        <translation>Frame No.:</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Pure Color</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>公共画面设置</source>
        <translation>Public screen setting</translation>
    </message>
    <message>
        <source>标准画面</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>设置为公共画面</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>使用公共画面</source>
        <translation>Use public</translation>
    </message>
    <message>
        <source>复制画面</source>
        <translation>Copy Frame</translation>
    </message>
    <message>
        <source>画面属性</source>
        <translation>Frame Attribute</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Select Picture</translation>
    </message>
    <message>
        <source>图片文件(*.jpg *.jpeg *.png *.bmp)</source>
        <translation>Images(*.jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>背景图片为空！</source>
        <translation>The background image is empty!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>画面编号已存在，请重新输入！</source>
        <translation>The Frame number already exists, please re-enter it!</translation>
    </message>
    <message>
        <source>公共画面不能为空!</source>
        <translation>Public screens cannot be empty!</translation>
    </message>
    <message>
        <source>画面名中不能包含下列一下任何字符之一:</source>
        <translation>The frame name cannot contain any of the following characters:</translation>
    </message>
</context>
<context>
    <name>PopupFormDlg</name>
    <message>
        <source>请输入窗口名称!</source>
        <translation>Please enter the window name!</translation>
    </message>
    <message>
        <source>新建窗口</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>窗口名称：</source>
        <translation>Window Name:</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>窗口编号：</source>
        <translation>Window No.:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>显示于正中</source>
        <translation>Display in Center</translation>
    </message>
    <message>
        <source>显示于</source>
        <translation>Display in</translation>
    </message>
    <message>
        <source>X：</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y：</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>Y:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>标题名称：</source>
        <translation>Title Name:</translation>
    </message>
    <message>
        <source>标题列</source>
        <translation>Title bar</translation>
    </message>
    <message>
        <source>关闭按钮</source>
        <translation>Close button</translation>
    </message>
    <message>
        <source>公共画面设置</source>
        <translation>Public screen setting</translation>
    </message>
    <message>
        <source>标准画面</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>设置为公共画面</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>使用公共画面</source>
        <translation>Use Public</translation>
    </message>
    <message>
        <source>复制窗口</source>
        <translation>Copy window</translation>
    </message>
    <message>
        <source>窗口属性</source>
        <translation>Window attribute</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>窗口编号已存在，请重新输入！</source>
        <translation>The window NO already exists, please re-enter it!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>窗口名不能包含下列一下任何字符之一:</source>
        <translation>The window name cannot contain any of the following characters:</translation>
    </message>
    <message>
        <source>公共画面不能为空!</source>
        <translation>Public screen cannot be empty!</translation>
    </message>
</context>
<context>
    <name>ScreenDlgKit</name>
    <message>
        <source>选择颜色</source>
        <translation>Choose a color</translation>
    </message>
</context>
</TS>
