<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>WordButtonDlg</name>
    <message>
        <source>字按钮</source>
        <translation>Word Button</translation>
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
        <translation>ID：</translation>
    </message>
    <message>
        <source>对数据寄存器进行设定常数、输入数值、加、减、递加、递减、输入密码等操作。</source>
        <translation>Set constants, input values, plus, minus,Increasing,Decreasing, enter passwords, etc. on data registers.</translation>
    </message>
    <message>
        <source>字按钮：</source>
        <translation>Word Button：</translation>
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
        <source>触摸</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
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
        <source>数据类型：</source>
        <translation>Data Type：</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address：</translation>
    </message>
    <message>
        <source>地址偏移</source>
        <translation>Address Offset</translation>
    </message>
    <message>
        <source>常 数：</source>
        <translation>Constant：</translation>
    </message>
    <message>
        <source>延迟时间：</source>
        <translation>Delay Time：</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Minimum ：</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Maximum ：</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total  Digits：</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimal Places：</translation>
    </message>
    <message>
        <source>自动关闭</source>
        <translation>Auto close</translation>
    </message>
    <message>
        <source>需要确认</source>
        <translation>Need confirm</translation>
    </message>
    <message>
        <source>触发方式</source>
        <translation>Trigger Mode</translation>
    </message>
    <message>
        <source>设定常数</source>
        <translation>Set Constant</translation>
    </message>
    <message>
        <source>加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>输入数值</source>
        <translation>Enter Value</translation>
    </message>
    <message>
        <source>连续递加</source>
        <translation>Continuous Increase</translation>
    </message>
    <message>
        <source>输入密码</source>
        <translation>Enter Password</translation>
    </message>
    <message>
        <source>减</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>连续递减</source>
        <translation>Continuous Decrease</translation>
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
        <source>背景样式：</source>
        <translation>BG Style：</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color：</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border Color：</translation>
    </message>
    <message>
        <source>外 形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color：</translation>
    </message>
    <message>
        <source>闪烁：</source>
        <translation>Flicker：</translation>
    </message>
    <message>
        <source>位控制闪烁</source>
        <translation>Bit control</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font：</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font Size：</translation>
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
        <translation>Color：</translation>
    </message>
    <message>
        <source>字距：</source>
        <translation>Word Space：</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language：</translation>
    </message>
    <message>
        <source>文本内容：</source>
        <translation>Text Content：</translation>
    </message>
    <message>
        <source>所有语言使用第一种语言的文本</source>
        <translation>All Texts Use the First Language</translation>
    </message>
    <message>
        <source>文本库</source>
        <translation>Text Library</translation>
    </message>
    <message>
        <source>使用文本库</source>
        <translation>Use text library</translation>
    </message>
    <message>
        <source>图片来源：</source>
        <translation>Picture Source：</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>外部文件</source>
        <translation>External file</translation>
    </message>
    <message>
        <source>选择图片：</source>
        <translation>Select Picture：</translation>
    </message>
    <message>
        <source>适合控件大小</source>
        <translation>Fit control size</translation>
    </message>
    <message>
        <source>边 距：</source>
        <translation>Margin：</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Delete Picture</translation>
    </message>
    <message>
        <source>触摸控制</source>
        <translation>Touch Control</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>位控制</source>
        <translation>Bit Control</translation>
    </message>
    <message>
        <source>控制位：</source>
        <translation>Control Bit：</translation>
    </message>
    <message>
        <source>显示触摸无效标志</source>
        <translation>Display invalid touch sign</translation>
    </message>
    <message>
        <source>有效值：</source>
        <translation>Effective Value：</translation>
    </message>
    <message>
        <source>权限不足时重新登录</source>
        <translation>Re-login if no permission</translation>
    </message>
    <message>
        <source>权限控制</source>
        <translation>Permission Control</translation>
    </message>
    <message>
        <source>通知位</source>
        <translation>Notification Bit</translation>
    </message>
    <message>
        <source>位地址：</source>
        <translation>Bit Address：</translation>
    </message>
    <message>
        <source>通知值：</source>
        <translation>Notification Value：</translation>
    </message>
    <message>
        <source>通知寄存器</source>
        <translation>Notification Register</translation>
    </message>
    <message>
        <source>寄存器地址：</source>
        <translation>Register Address：</translation>
    </message>
    <message>
        <source>显示控制</source>
        <translation>Display Control</translation>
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
        <source>不闪烁</source>
        <translation>No-Blink</translation>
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
        <source>写入地址</source>
        <translation>Write address</translation>
    </message>
    <message>
        <source>写偏移地址</source>
        <translation>Write Offset address</translation>
    </message>
    <message>
        <source>触摸选项卡-控制位地址</source>
        <translation>Touch Tab-Control Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知位地址</source>
        <translation>Touch Tab-Notification Bit address</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器</source>
        <translation>Touch Tab-Notification Register address</translation>
    </message>
    <message>
        <source>显示选项卡-控制位地址</source>
        <translation>Display Tab-Control Bit address</translation>
    </message>
    <message>
        <source>位控制闪烁地址</source>
        <translation>Control flicker bit address</translation>
    </message>
    <message>
        <source>常数设置错误!</source>
        <translation>Constant setting error!</translation>
    </message>
    <message>
        <source>常数输入格式错误</source>
        <translation>Constant input format error</translation>
    </message>
    <message>
        <source>常数超出范围: %1</source>
        <translation>Constant out of range: %1</translation>
    </message>
    <message>
        <source>最小值输入格式错误</source>
        <translation>Minimum value input format error</translation>
    </message>
    <message>
        <source>最大值输入格式错误</source>
        <translation>Maximum input format error</translation>
    </message>
    <message>
        <source>最小值不能大于等于最大值</source>
        <translation>The minimum value cannot be greater than or equal to the maximum value</translation>
    </message>
    <message>
        <source>触摸选项卡-通知寄存器-设置值 不能为空!</source>
        <translation>Touch Tab-Notification Register address-setting value can't be empty!</translation>
    </message>
    <message>
        <source>*100ms</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>*100ms</translation>
    </message>
    <message>
        <source>s</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>s</translation>
    </message>
    <message>
        <source>0</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>8</translation>
    </message>
</context>
</TS>
