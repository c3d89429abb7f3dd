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
        <translation>ID：</translation>
    </message>
    <message>
        <source>位按钮：</source>
        <translation>Bit Button：</translation>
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
        <translation>Write Address：</translation>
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
        <translation>Monitor Address：</translation>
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
        <translation>Language：</translation>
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
        <source>背景样式：</source>
        <translation>BG Style：</translation>
    </message>
    <message>
        <source>外 形</source>
        <translation>Shape</translation>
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
        <source>背景色：</source>
        <translation>BG Color：</translation>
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
        <translation>Current State：</translation>
    </message>
    <message>
        <source>背景样式统一透明</source>
        <translation>All transparency</translation>
    </message>
    <message>
        <source>位控制闪烁</source>
        <translation>Bit control</translation>
    </message>
    <message>
        <source>闪烁：</source>
        <translation>Flicker：</translation>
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
        <source>复制到状态1</source>
        <translation>Copy to state 1</translation>
    </message>
    <message>
        <source>复制到状态0</source>
        <translation>Copy to state 0</translation>
    </message>
    <message>
        <source>文本内容：</source>
        <translation>Text Content：</translation>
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
        <source>触控控制</source>
        <translation>Touch Control</translation>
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
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>最小按压时间：</source>
        <translation>Minimum Pressing Time：</translation>
    </message>
    <message>
        <source>x100ms</source>
        <translation>x100ms</translation>
    </message>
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
        <source>数据类型：</source>
        <translation>Data Type：</translation>
    </message>
    <message>
        <source>显示控制</source>
        <translation>Display Control</translation>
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
        <source>写入地址</source>
        <translation>Write address</translation>
    </message>
    <message>
        <source>监视地址</source>
        <translation>Monitoring address</translation>
    </message>
    <message>
        <source>监视地址输入格式错误!</source>
        <translation>Monitor address input format error!</translation>
    </message>
    <message>
        <source>位控制闪烁地址</source>
        <translation>Control flicker bit address</translation>
    </message>
</context>
</TS>
