<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>NewPrjWizard</name>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>新建连接</source>
        <translation>New Link</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Frame</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>新建工程失败, 系统画面导入错误!</source>
        <translation>New project failed, system screen import error!</translation>
    </message>
</context>
<context>
    <name>NewPrjPage</name>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>工程属性</source>
        <translation>Project Attribute</translation>
    </message>
    <message>
        <source>工程名称:</source>
        <translation>Project Name:</translation>
    </message>
    <message>
        <source>存储位置:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>型号:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>旋转角度:</source>
        <translation>Rotate Angle:</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>型号参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>尺寸:  </source>
        <translation>Size: </translation>
    </message>
    <message>
        <source>分辨率:  </source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>供电电源:  </source>
        <translation>Power Supply:</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>文件名长度不能超过127，且不能包含下列一下任何字符之一:</source>
        <translation>The file name cannot exceed 127 in length and cannot contain any of the following characters:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>路径不可用!</source>
        <translation>Path is not available!</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>文件已存在，是否进行覆盖？</source>
        <translation>File already exists, whether to overwrite?</translation>
    </message>
</context>
<context>
    <name>ConnectPage</name>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>连接编号:</source>
        <translation>Connection Number:</translation>
    </message>
    <message>
        <source>连接名称:</source>
        <translation>Connection Name:</translation>
    </message>
    <message>
        <source>连接1</source>
        <translation>Link 1</translation>
    </message>
    <message>
        <source>连接端口:</source>
        <translation>Connection Port:</translation>
    </message>
    <message>
        <source>连接设备:</source>
        <translation>Connection Device:</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请输入连接名称!</source>
        <translation>Please enter the connection name!</translation>
    </message>
</context>
<context>
    <name>NewFramePage</name>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>画面名称:</source>
        <translation>Frame Name:</translation>
    </message>
    <message>
        <source>画面1</source>
        <translation>Frame 1</translation>
    </message>
    <message>
        <source>画面背景</source>
        <translation>Frame Background</translation>
    </message>
    <message>
        <source>纯色</source>
        <translation>Pure Color</translation>
    </message>
    <message>
        <source>背景色: </source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choose a color</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Select picture</translation>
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
        <source>请输入画面名称!</source>
        <translation>Please enter frame name!</translation>
    </message>
    <message>
        <source>文件名不能包含下列一下任何字符之一:</source>
        <translation>The file name cannot contain any of the following characters:</translation>
    </message>
    <message>
        <source>请选择背景图片，或选择纯色背景!</source>
        <translation>Please choose a background picture, or choose a pure color background!</translation>
    </message>
</context>
</TS>
