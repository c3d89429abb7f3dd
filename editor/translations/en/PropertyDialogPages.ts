<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConditionsPage</name>
    <message>
        <source>触摸选项卡-控制位地址</source>
        <translation>Touch Tab-Control Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知位地址</source>
        <translation>Touch Tab-Notification Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器地址</source>
        <translation>Touch Tab-Notification Register address</translation>
    </message>
    <message>
        <source>显示选项卡-控制位地址</source>
        <translation>Display Tab-Control Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器-设置值 不能为空!</source>
        <translation>Touch Tab-Notification Register address-setting value can't be empty!</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器-设置值</source>
        <translation>Touch Tab-Notification Register address-setting value</translation>
    </message>
</context>
<context>
    <name>FaceRows</name>
    <message>
        <source>外 形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>背景样式：</source>
        <translation>BG Style:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
</context>
<context>
    <name>FlashingRows</name>
    <message>
        <source>闪烁：</source>
        <translation>Flicker:</translation>
    </message>
    <message>
        <source>位控制闪烁</source>
        <translation>Bit control</translation>
    </message>
    <message>
        <source>位控制闪烁地址</source>
        <translation>Control flicker bit address</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>所有语言使用第一种语言的文本</source>
        <translation>All Texts Use the First Language</translation>
    </message>
</context>
<context>
    <name>TextLibraryRow</name>
    <message>
        <source>使用文本库</source>
        <translation>Use text library</translation>
    </message>
    <message>
        <source>文本库</source>
        <translation>Text Library</translation>
    </message>
</context>
<context>
    <name>TextStyleRows</name>
    <message>
        <source>文本内容：</source>
        <translation>Text Content:</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>字距：</source>
        <translation>Word Space:</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
</context>
<context>
    <name>PictureSourceRow</name>
    <message>
        <source>图片来源：</source>
        <translation>Picture Source:</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>外部文件</source>
        <translation>External file</translation>
    </message>
</context>
<context>
    <name>PictureRows</name>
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
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Delete Picture</translation>
    </message>
</context>
<context>
    <name>TouchConditionBox</name>
    <message>
        <source>触摸控制</source>
        <translation>Touch Control</translation>
    </message>
    <message>
        <source>位控制</source>
        <translation>Bit Control</translation>
    </message>
    <message>
        <source>控制位：</source>
        <translation>Control Bit:</translation>
    </message>
    <message>
        <source>显示触摸无效标志</source>
        <translation>Display invalid touch sign</translation>
    </message>
    <message>
        <source>有效值：</source>
        <translation>Effective Value:</translation>
    </message>
    <message>
        <source>权限不足时重新登录</source>
        <translation>Re-login if no permission</translation>
    </message>
    <message>
        <source>权限控制</source>
        <translation>Permission Control</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>通知</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>通知位</source>
        <translation>Notification Bit</translation>
    </message>
    <message>
        <source>位地址：</source>
        <translation>Bit Address:</translation>
    </message>
    <message>
        <source>通知值：</source>
        <translation>Notification Value:</translation>
    </message>
    <message>
        <source>通知寄存器</source>
        <translation>Notification Register</translation>
    </message>
    <message>
        <source>寄存器地址：</source>
        <translation>Register Address:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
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
</context>
<context>
    <name>PressTimeRow</name>
    <message>
        <source>最小按压时间：</source>
        <translation>Minimum Pressing Time:</translation>
    </message>
    <message>
        <source>x100ms</source>
        <translation>x100ms</translation>
    </message>
</context>
<context>
    <name>DisplayConditionBox</name>
    <message>
        <source>显示控制</source>
        <translation>Display Control</translation>
    </message>
    <message>
        <source>位控制</source>
        <translation>Bit Control</translation>
    </message>
    <message>
        <source>控制位：</source>
        <translation>Control Bit:</translation>
    </message>
    <message>
        <source>有效值：</source>
        <translation>Effective Value:</translation>
    </message>
    <message>
        <source>权限控制</source>
        <translation>Permission Control</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>设置的数值不能为空!</source>
        <translation>The set value cannot be empty!</translation>
    </message>
    <message>
        <source>常数设置错误!</source>
        <translation>Constant setting error!</translation>
    </message>
    <message>
        <source>设置的数值超限或有误!</source>
        <translation>The set value is out of limit or wrong!</translation>
    </message>
    <message>
        <source>设置的数值超限!</source>
        <translation>The set value is out of limit!</translation>
    </message>
</context>
</TS>
