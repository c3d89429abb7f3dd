<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MultiFuncButtonDlg</name>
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
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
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
        <source>多功能按钮</source>
        <translation>Multi-Function Button</translation>
    </message>
    <message>
        <source>多功能按钮：</source>
        <translation>Multi-Function Button:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;点击后按顺序执行自定义功能步骤&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>Click to execute custom function steps in order</translation>
    </message>
    <message>
        <source>可选功能</source>
        <translation>Available Function</translation>
    </message>
    <message>
        <source>功能步骤</source>
        <translation>Added Function</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>触摸选项卡-控制位地址-</source>
        <translation>Touch Tab-Control Bit address-</translation>
    </message>
    <message>
        <source>触摸选项卡-通知位地址-</source>
        <translation>Touch Tab-Notification Bit address-</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器地址-</source>
        <translation>Touch Tab-Notification Register address-</translation>
    </message>
    <message>
        <source>显示选项卡-控制位地址-</source>
        <translation>Display Tab-Control Bit address-</translation>
    </message>
    <message>
        <source>置位线圈</source>
        <translation>Set Coil</translation>
    </message>
    <message>
        <source>复位线圈</source>
        <translation>Reset Coil</translation>
    </message>
    <message>
        <source>线圈交替</source>
        <translation>Coil Turn</translation>
    </message>
    <message>
        <source>画面跳转</source>
        <translation>Frame Jump</translation>
    </message>
    <message>
        <source>写入数据</source>
        <translation>Write Data</translation>
    </message>
    <message>
        <source>用户输入</source>
        <translation>User Input</translation>
    </message>
    <message>
        <source>线圈点动</source>
        <translation>Coil Jog</translation>
    </message>
    <message>
        <source> 至起始画面</source>
        <translation> to the starting frame</translation>
    </message>
    <message>
        <source> 至前幅画面</source>
        <translation> to previous frame</translation>
    </message>
    <message>
        <source> 至前一画面</source>
        <translation> to the previous frame</translation>
    </message>
    <message>
        <source> 至0号画面</source>
        <translation> to 0 Frame</translation>
    </message>
    <message>
        <source> 至</source>
        <translation> to</translation>
    </message>
    <message>
        <source> 地址:</source>
        <translation> Address:</translation>
    </message>
    <message>
        <source> 设置值:</source>
        <translation> Set value:</translation>
    </message>
    <message>
        <source>最大只能添加8项功能</source>
        <translation>Add up to 8 features </translation>
    </message>
    <message>
        <source>只能添加一项画面跳转功能</source>
        <translation>Only one Frame Jump function can be added</translation>
    </message>
    <message>
        <source>只能添加一项用户输入功能</source>
        <translation>Only one User Input function can be added </translation>
    </message>
</context>
<context>
    <name>CoilFuncDlg</name>
    <message>
        <source>按下时：</source>
        <translation>When pressed:</translation>
    </message>
    <message>
        <source>功能-置位线圈</source>
        <translation>Set Coil</translation>
    </message>
    <message>
        <source>功能-复位线圈</source>
        <translation>Reset Coil</translation>
    </message>
    <message>
        <source>功能-线圈交替</source>
        <translation>Coil Turn</translation>
    </message>
    <message>
        <source>功能-线圈点动</source>
        <translation>Coil Jog</translation>
    </message>
    <message>
        <source>线圈地址：</source>
        <translation>Coil Address:</translation>
    </message>
    <message>
        <source>按下时为0</source>
        <translation>0 when pressing</translation>
    </message>
    <message>
        <source>按下时为1</source>
        <translation>1 when pressing</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>按下有效</source>
        <translation>Press Valid</translation>
    </message>
    <message>
        <source>释放有效</source>
        <translation>Release Valid</translation>
    </message>
</context>
<context>
    <name>FrameJogFuncDlg</name>
    <message>
        <source>画面跳转</source>
        <translation>Frame Jump</translation>
    </message>
    <message>
        <source>跳转至</source>
        <translation>Jump to</translation>
    </message>
    <message>
        <source>启动画面</source>
        <translation>Splash Frame</translation>
    </message>
    <message>
        <source>前一画面</source>
        <translation>Previous Frame</translation>
    </message>
    <message>
        <source>指定画面</source>
        <translation>Specified Frame</translation>
    </message>
    <message>
        <source>指定窗口</source>
        <translation>Specified Window</translation>
    </message>
    <message>
        <source>没有可以打开的窗口!</source>
        <translation>No window to open!</translation>
    </message>
    <message>
        <source>只能跳转到前256个画面或窗口!</source>
        <translation>A jump can only go to one of the first 256 frames or windows!</translation>
    </message>
    <message>
        <source>按下有效</source>
        <translation>Press Valid</translation>
    </message>
    <message>
        <source>释放有效</source>
        <translation>Release Valid</translation>
    </message>
</context>
<context>
    <name>SetDataFuncDlg</name>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address:</translation>
    </message>
    <message>
        <source>写入数值：</source>
        <translation>Write Value:</translation>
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
    <message>
        <source>功能-写入数据</source>
        <translation>Write Data</translation>
    </message>
    <message>
        <source>功能-用户输入</source>
        <translation>User Input</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>按下有效</source>
        <translation>Press Valid</translation>
    </message>
    <message>
        <source>释放有效</source>
        <translation>Release Valid</translation>
    </message>
</context>
</TS>
