<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>产品信息</source>
        <translation>Product Information</translation>
    </message>
    <message>
        <source>沃莱克斯自动化科技有限公司
版权所有，保留一切权利。
未经许可，不得复制或传播本软件。</source>
        <translation>Vorlex Automation Technology Co., Ltd.
Copyright, all rights reserved.
The software may not be copied or distributed without permission.</translation>
    </message>
    <message>
        <source>注：软件受相关法律保护。</source>
        <translation>Note: the software is protected by relevant laws.</translation>
    </message>
    <message>
        <source>触摸屏组态软件工具</source>
        <translation>Touch screen configuration software tool</translation>
    </message>
</context>
<context>
    <name>InfoOutForm</name>
    <message>
        <source>位置: 画面-</source>
        <translation>Position: Frame-</translation>
    </message>
    <message>
        <source>位置: 窗口-</source>
        <translation>Position: Window-</translation>
    </message>
    <message>
        <source>位置: 系统窗口-</source>
        <translation>Position: System Window-</translation>
    </message>
    <message>
        <source>错误:画面-</source>
        <translation>Error:Frame-</translation>
    </message>
    <message>
        <source>错误:窗口-</source>
        <translation>Error:Window-</translation>
    </message>
    <message>
        <source>错误:系统窗口-</source>
        <translation>Error:System Window-</translation>
    </message>
    <message>
        <source>查找宏指令</source>
        <translation>Find Macro</translation>
    </message>
    <message>
        <source>查找地址</source>
        <translation>Find Address</translation>
    </message>
    <message>
        <source>检查地址合法性</source>
        <translation>Check Address Validity</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>HMI工程文件(*.tq)</source>
        <translation>HMI Project file(*.tq)</translation>
    </message>
    <message>
        <source>询问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>工程保存路径为空，是否选择工程保存路径并保存工程？</source>
        <translation>The project save path is empty. Choose a save path and save the project?</translation>
    </message>
    <message>
        <source>QNTouch</source>
        <translation>QNTouch</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>File(&amp;F)</translation>
    </message>
    <message>
        <source>最近打开的工程</source>
        <translation>Recent Project</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>Edit(&amp;E)</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>层次</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>View(&amp;V)</translation>
    </message>
    <message>
        <source>绘图(&amp;D)</source>
        <translation>Draw(&amp;D)</translation>
    </message>
    <message>
        <source>控件(&amp;C)</source>
        <translation>Control(&amp;C)</translation>
    </message>
    <message>
        <source>按钮指示灯</source>
        <translation>Button Lamp</translation>
    </message>
    <message>
        <source>输入显示</source>
        <translation>Input Display</translation>
    </message>
    <message>
        <source>文本图片</source>
        <translation>Text Image</translation>
    </message>
    <message>
        <source>图表曲线</source>
        <translation>Graph Curve</translation>
    </message>
    <message>
        <source>仪表动画</source>
        <translation>Meter Animation</translation>
    </message>
    <message>
        <source>画面(&amp;P)</source>
        <translation>Frame(&amp;P)</translation>
    </message>
    <message>
        <source>HMI(&amp;H)</source>
        <translation>HMI(&amp;H)</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>Setting(&amp;S)</translation>
    </message>
    <message>
        <source>选择语言</source>
        <translation>Language Selection</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>HMI操作</source>
        <translation>HMI Operation</translation>
    </message>
    <message>
        <source>画面编辑</source>
        <translation>Frame Edit</translation>
    </message>
    <message>
        <source>文本格式</source>
        <translation>Text Format</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>关闭工程</source>
        <translation>Close Project</translation>
    </message>
    <message>
        <source>保存工程</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>工程另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>多重复制</source>
        <translation>Multiple Copy</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>反向选择</source>
        <translation>Reverse Select</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>属性设置</source>
        <translation>Attribute Setting</translation>
    </message>
    <message>
        <source>设置控件或画面属性</source>
        <translation>Control or Frame Attributes</translation>
    </message>
    <message>
        <source>地址查找</source>
        <translation>Find Address</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>地址列表</source>
        <translation>Address List</translation>
    </message>
    <message>
        <source>宏指令查找</source>
        <translation>Find Macro</translation>
    </message>
    <message>
        <source>宏指令列表</source>
        <translation>Macro List</translation>
    </message>
    <message>
        <source>图库</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>水平中间对齐</source>
        <translation>Horizontal Center</translation>
    </message>
    <message>
        <source>垂直中间对齐</source>
        <translation>Vertical  Center</translation>
    </message>
    <message>
        <source>水平等间距</source>
        <translation>Horizontal Interval</translation>
    </message>
    <message>
        <source>垂直等间距</source>
        <translation>Vertical Interval</translation>
    </message>
    <message>
        <source>宽度相等</source>
        <translation>Make Same Width</translation>
    </message>
    <message>
        <source>高度相等</source>
        <translation>Make Same Height</translation>
    </message>
    <message>
        <source>宽高都相等</source>
        <translation>Make Same Width and Height</translation>
    </message>
    <message>
        <source>上移一层</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>下移一层</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>置于顶层</source>
        <translation>Bring to Top</translation>
    </message>
    <message>
        <source>置于底层</source>
        <translation>Send to Bottom</translation>
    </message>
    <message>
        <source>解除组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>画面放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>画面缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>画面复原</source>
        <translation>Zoom Fit</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Horizontal Rotary</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Vertical Rotary</translation>
    </message>
    <message>
        <source>新建画面或窗口</source>
        <translation>New Frame or Window</translation>
    </message>
    <message>
        <source>复制画面或窗口</source>
        <translation>Copy Frame or Window</translation>
    </message>
    <message>
        <source>画面或窗口属性</source>
        <translation>Frame or Window Attribute</translation>
    </message>
    <message>
        <source>删除画面或窗口</source>
        <translation>Delete Frame or Window</translation>
    </message>
    <message>
        <source>画面或窗口宏指令</source>
        <translation>Frame or Window Macro</translation>
    </message>
    <message>
        <source>生成</source>
        <translation>Compile</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>制作U盘下载工程</source>
        <translation>Make U Disk Download Project</translation>
    </message>
    <message>
        <source>离线仿真</source>
        <translation>Offline Simulation</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>在线仿真</source>
        <translation>Online Simulation</translation>
    </message>
    <message>
        <source>Ctrl+F5</source>
        <translation>Ctrl+F5</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>触摸屏配置</source>
        <translation>HMI Configuration</translation>
    </message>
    <message>
        <source>工程保护</source>
        <translation>Project Protect</translation>
    </message>
    <message>
        <source>全局宏指令</source>
        <translation>Global Macro</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>关于QNTouch</source>
        <translation>About QNTouch</translation>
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
        <source>文本颜色</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>文本顶格靠左</source>
        <translation>Text top to left</translation>
    </message>
    <message>
        <source>文本顶格居中</source>
        <translation>Text top to center</translation>
    </message>
    <message>
        <source>文本顶格靠右</source>
        <translation>Text top to right</translation>
    </message>
    <message>
        <source>文本居中靠左</source>
        <translation>Text center to left</translation>
    </message>
    <message>
        <source>文本居中</source>
        <translation>Text center to center</translation>
    </message>
    <message>
        <source>文本居中靠右</source>
        <translation>Text center to right</translation>
    </message>
    <message>
        <source>文本底端靠左</source>
        <translation>Text bottom to left</translation>
    </message>
    <message>
        <source>文本底端居中</source>
        <translation>Text bottom to center</translation>
    </message>
    <message>
        <source>文本底端靠右</source>
        <translation>Text bottom to right</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>弧线</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>正多边形</source>
        <translation>Regular Polygon</translation>
    </message>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
    </message>
    <message>
        <source>字按钮</source>
        <translation>Word Button</translation>
    </message>
    <message>
        <source>画面按钮</source>
        <translation>Frame Button</translation>
    </message>
    <message>
        <source>功能按钮</source>
        <translation>Function Button</translation>
    </message>
    <message>
        <source>位指示灯</source>
        <translation>Bit Lamp</translation>
    </message>
    <message>
        <source>多态指示灯</source>
        <translation>Multi-State Lamp</translation>
    </message>
    <message>
        <source>多态按钮</source>
        <translation>Multi-State Button</translation>
    </message>
    <message>
        <source>多功能按钮</source>
        <translation>Multi-Function Button</translation>
    </message>
    <message>
        <source>步进按钮</source>
        <translation>Stepping Button</translation>
    </message>
    <message>
        <source>单步按钮</source>
        <translation>Radio Button</translation>
    </message>
    <message>
        <source>数值显示</source>
        <translation>Numerical Display</translation>
    </message>
    <message>
        <source>数值输入</source>
        <translation>Numerical Input</translation>
    </message>
    <message>
        <source>文本显示</source>
        <translation>Text Show</translation>
    </message>
    <message>
        <source>文本输入</source>
        <translation>Text Input</translation>
    </message>
    <message>
        <source>时间显示</source>
        <translation>Time Display</translation>
    </message>
    <message>
        <source>日期显示</source>
        <translation>Date Display</translation>
    </message>
    <message>
        <source>星期显示</source>
        <translation>Week Display</translation>
    </message>
    <message>
        <source>文本标签</source>
        <translation>Text Label</translation>
    </message>
    <message>
        <source>静态图片</source>
        <translation>Static Image</translation>
    </message>
    <message>
        <source>多态图片</source>
        <translation>Multi-State Image</translation>
    </message>
    <message>
        <source>GIF图片</source>
        <translation>GIF Image</translation>
    </message>
    <message>
        <source>广告跑马灯</source>
        <translation>AD Lamp</translation>
    </message>
    <message>
        <source>消息显示</source>
        <translation>Message Display</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend Chart</translation>
    </message>
    <message>
        <source>历史趋势图</source>
        <translation>Historical Trend</translation>
    </message>
    <message>
        <source>XY趋势图</source>
        <translation>XY Trend Chart</translation>
    </message>
    <message>
        <source>XY曲线图</source>
        <translation>XY Curve Chart</translation>
    </message>
    <message>
        <source>历史数据显示表</source>
        <translation>Historical Data Table</translation>
    </message>
    <message>
        <source>报警显示表</source>
        <translation>Alarm Display Table</translation>
    </message>
    <message>
        <source>历史报警显示表</source>
        <translation>Historical Alarm Table</translation>
    </message>
    <message>
        <source>滚动报警条</source>
        <translation>Alarm Roll Bar</translation>
    </message>
    <message>
        <source>配方选择框</source>
        <translation>Recipe Select Box</translation>
    </message>
    <message>
        <source>配方显示表</source>
        <translation>Recipe Display Table</translation>
    </message>
    <message>
        <source>操作日志显示器</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>数据群控件</source>
        <translation>Datagroup Display</translation>
    </message>
    <message>
        <source>刀槽轨迹图</source>
        <translation>Locus Chart</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>饼图</source>
        <translation>Pie Chart</translation>
    </message>
    <message>
        <source>滑块</source>
        <translation>Slider</translation>
    </message>
    <message>
        <source>下拉框</source>
        <translation>Drop-Down Box</translation>
    </message>
    <message>
        <source>动态圆</source>
        <translation>Dynamic Circle</translation>
    </message>
    <message>
        <source>动态矩形</source>
        <translation>Dynamic Rectangle</translation>
    </message>
    <message>
        <source>图形移动</source>
        <translation>Graphics Move</translation>
    </message>
    <message>
        <source>仪表</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>扇形图</source>
        <translation>Sector Diagram</translation>
    </message>
    <message>
        <source>流动块</source>
        <translation>Flow Block</translation>
    </message>
    <message>
        <source>转角流动块</source>
        <translation>Corner Flow Block</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>已选中的控件</source>
        <translation>Selected controls</translation>
    </message>
    <message>
        <source>宋体</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>宋体</translation>
    </message>
    <message>
        <source>所有语言</source>
        <translation>All Language</translation>
    </message>
    <message>
        <source>所有状态</source>
        <translation>All Status</translation>
    </message>
    <message>
        <source>左坐标:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>上坐标:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choose a color</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请先建立历史数据!</source>
        <translation>Please establish the historical data first!</translation>
    </message>
    <message>
        <source>请先建立配方!</source>
        <translation>Please create the recipe first!</translation>
    </message>
    <message>
        <source>当前历史数据组不存在, 该控件无效!</source>
        <translation>The current history data group does not exist, the control is invalid!</translation>
    </message>
    <message>
        <source>当前配方组不存在, 该控件无效!</source>
        <translation>The current recipe group does not exist, the control is invalid!</translation>
    </message>
</context>
<context>
    <name>CommonToolForm</name>
    <message>
        <source>常用控件</source>
        <translation>Commonly used controls</translation>
    </message>
    <message>
        <source>                常用控件</source>
        <translation>Commonly used controls</translation>
    </message>
    <message>
        <source>从常用控件移除</source>
        <translation>Remove from common controls</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnning</translation>
    </message>
    <message>
        <source>请先建立历史数据!</source>
        <translation>Please create historical data first!</translation>
    </message>
    <message>
        <source>请先建立配方!</source>
        <translation>Please create a recipe first!</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>弧线</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>文本标签</source>
        <translation>Text Label</translation>
    </message>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
    </message>
    <message>
        <source>字按钮</source>
        <translation>Word Button</translation>
    </message>
    <message>
        <source>画面按钮</source>
        <translation>Frame Button</translation>
    </message>
    <message>
        <source>功能按钮</source>
        <translation>Function Button</translation>
    </message>
    <message>
        <source>位指示灯</source>
        <translation>Bit Lamp</translation>
    </message>
    <message>
        <source>多态指示灯</source>
        <translation>Multi-state Lamp</translation>
    </message>
    <message>
        <source>多态按钮</source>
        <translation>Multi-state Button</translation>
    </message>
    <message>
        <source>数值显示</source>
        <translation>Numerical Display</translation>
    </message>
    <message>
        <source>数值输入</source>
        <translation>Numerical Input</translation>
    </message>
    <message>
        <source>文本显示</source>
        <translation>Text Show</translation>
    </message>
    <message>
        <source>文本输入</source>
        <translation>Text Input</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>时间显示</source>
        <translation>Time Display</translation>
    </message>
    <message>
        <source>日期显示</source>
        <translation>Date Display</translation>
    </message>
    <message>
        <source>星期显示</source>
        <translation>Week Display</translation>
    </message>
    <message>
        <source>静态图片</source>
        <translation>Static Picture</translation>
    </message>
    <message>
        <source>多态图片</source>
        <translation>Multi-state Picture</translation>
    </message>
    <message>
        <source>GIF图片</source>
        <translation>GIF Picture</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend Chart</translation>
    </message>
    <message>
        <source>历史趋势图</source>
        <translation>Historical Trend</translation>
    </message>
    <message>
        <source>报警显示表</source>
        <translation>Alarm Display Table</translation>
    </message>
    <message>
        <source>历史报警显示表</source>
        <translation>Historical Alarm Table</translation>
    </message>
    <message>
        <source>滚动报警条</source>
        <translation>Alarm Roll Bar</translation>
    </message>
    <message>
        <source>配方选择框</source>
        <translation>Recipe Select Box</translation>
    </message>
    <message>
        <source>配方显示表</source>
        <translation>Recipe Display Table</translation>
    </message>
    <message>
        <source>历史数据显示表</source>
        <translation>Historical Data Table</translation>
    </message>
    <message>
        <source>多功能按钮</source>
        <translation>Multi-function Button</translation>
    </message>
    <message>
        <source>滑块</source>
        <translation>Slider</translation>
    </message>
    <message>
        <source>下拉框</source>
        <translation>Drop-Down Box</translation>
    </message>
    <message>
        <source>动态圆</source>
        <translation>Dynamic Circle</translation>
    </message>
    <message>
        <source>动态矩形</source>
        <translation>Dynamic Rectangle</translation>
    </message>
    <message>
        <source>图形移动</source>
        <translation>Graphics Move</translation>
    </message>
    <message>
        <source>饼图</source>
        <translation>Pie Chart</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>仪表</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>扇形图</source>
        <translation>Pie Chart</translation>
    </message>
    <message>
        <source>流动块</source>
        <translation>Flow Block</translation>
    </message>
    <message>
        <source>广告跑马灯</source>
        <translation>AD Lamp</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>正多边形</source>
        <translation>Regular Polygon</translation>
    </message>
    <message>
        <source>操作日志显示器</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>转角流动块</source>
        <translation>Corner Flow Block</translation>
    </message>
    <message>
        <source>数据群组显示</source>
        <translation>Datagroup Display</translation>
    </message>
    <message>
        <source>消息显示</source>
        <translation>Message Display</translation>
    </message>
    <message>
        <source>步进按钮</source>
        <translation>Stepping Button</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>Radio Button</translation>
    </message>
    <message>
        <source>刀槽轨迹图</source>
        <translation>Locus Chart</translation>
    </message>
    <message>
        <source>XY趋势图</source>
        <translation>XY Treand Chart</translation>
    </message>
    <message>
        <source>XY曲线图</source>
        <translation>XY Curve Chart</translation>
    </message>
</context>
<context>
    <name>PrjManagerForm</name>
    <message>
        <source>工程管理器</source>
        <translation>Project Manager</translation>
    </message>
    <message>
        <source>触摸屏工程</source>
        <translation>HMI Project</translation>
    </message>
    <message>
        <source>工程画面</source>
        <translation>Project Frame</translation>
    </message>
    <message>
        <source>工程窗口</source>
        <translation>Project Window</translation>
    </message>
    <message>
        <source>系统窗口</source>
        <translation>System Window</translation>
    </message>
    <message>
        <source>全局宏指令</source>
        <translation>Global Macro</translation>
    </message>
    <message>
        <source>通信连接</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>多语言</source>
        <translation>Multi-Language</translation>
    </message>
    <message>
        <source>触摸屏配置</source>
        <translation>HMI Configuration</translation>
    </message>
    <message>
        <source>下写状态</source>
        <translation>HMI Status</translation>
    </message>
    <message>
        <source>受控状态</source>
        <translation>PLC Control</translation>
    </message>
    <message>
        <source>时间同步</source>
        <translation>Time Synchronization</translation>
    </message>
    <message>
        <source>工程保护</source>
        <translation>Project Protect</translation>
    </message>
    <message>
        <source>日志变量表</source>
        <translation>Log Variable Table</translation>
    </message>
    <message>
        <source>文本库</source>
        <translation>Text Library</translation>
    </message>
    <message>
        <source>历史数据</source>
        <translation>Historical Data</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>配方</source>
        <translation>Recipe</translation>
    </message>
</context>
<context>
    <name>AddressInputDlg</name>
    <message>
        <source>地址输入</source>
        <translation>Address Input</translation>
    </message>
    <message>
        <source>    通讯连线:</source>
        <translation>Link Type:</translation>
    </message>
    <message>
        <source>   寄存器类型:</source>
        <translation>Register Type:</translation>
    </message>
    <message>
        <source>   寄存器地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>从机站号:</source>
        <translation>Slave Station Number:</translation>
    </message>
    <message>
        <source>手动设置</source>
        <translation>Manual settings</translation>
    </message>
    <message>
        <source>内部寄存器</source>
        <translation>Internal Register</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>内部存储器</source>
        <translation>Internal Register</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>输入地址不能为空!</source>
        <translation>The Input Address cannot be empty!</translation>
    </message>
    <message>
        <source>寄存器类型与地址要求不匹配!</source>
        <translation>The Register type does not match the Address requirement!</translation>
    </message>
    <message>
        <source>输入格式错误! </source>
        <translation>Input format error!</translation>
    </message>
    <message>
        <source>输入格式错误!</source>
        <translation>Input format error!</translation>
    </message>
    <message>
        <source>输入地址超限!该地址输入范围为0~127,1000~2777</source>
        <translation>Input address is out of limit! The address input range is:0~127,1000~2777.</translation>
    </message>
    <message>
        <source>输入地址超限!该地址输入范围为0~31,100~179</source>
        <translation>Input address is out of limit! The address input range is:0~31,100~179.</translation>
    </message>
    <message>
        <source>该寄存器的最小地址为: %1</source>
        <translation>The Minimum Address of the register is: %1</translation>
    </message>
    <message>
        <source>该寄存器的最大地址为: %1</source>
        <translation>The Maximum Address of the register is: %1</translation>
    </message>
    <message>
        <source>站号寄存器地址不能为空!</source>
        <translation>The Address of Internal Register cannot be empty!</translation>
    </message>
    <message>
        <source>站号寄存器地址输入格式错误!</source>
        <translation>Input format of Internal Register is error!</translation>
    </message>
    <message>
        <source>内部寄存器的最大地址为: 65535</source>
        <translation>The Maximum Address of Internal register is:65535</translation>
    </message>
    <message>
        <source>HW</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>HW</translation>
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
    <message>
        <source>9</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>9</translation>
    </message>
    <message>
        <source>·</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>·</translation>
    </message>
    <message>
        <source>A</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>F</translation>
    </message>
    <message>
        <source>：</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>:</translation>
    </message>
    <message>
        <source>/</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>/</translation>
    </message>
</context>
<context>
    <name>ToolBoxForm</name>
    <message>
        <source>控件箱</source>
        <translation>Tool Box</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>请先建立历史数据!</source>
        <translation>Please create historical data first!</translation>
    </message>
    <message>
        <source>请先建立配方!</source>
        <translation>Please build the recipe first!</translation>
    </message>
    <message>
        <source>添加到常用控件</source>
        <translation>Add to commonly used controls</translation>
    </message>
    <message>
        <source>                按钮指示灯</source>
        <translation>                             Button Lamp</translation>
    </message>
    <message>
        <source>                 输入显示</source>
        <translation>                             Input Display</translation>
    </message>
    <message>
        <source>                 文本图片</source>
        <translation>                               Text Image</translation>
    </message>
    <message>
        <source>                 图表曲线</source>
        <translation>                             Graph Curve</translation>
    </message>
    <message>
        <source>                 仪表动画</source>
        <translation>                          Meter Animation</translation>
    </message>
    <message>
        <source>                 基本绘图</source>
        <translation>                              Basic Graph</translation>
    </message>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
    </message>
    <message>
        <source>字按钮</source>
        <translation>Word Button</translation>
    </message>
    <message>
        <source>画面按钮</source>
        <translation>Frame Button</translation>
    </message>
    <message>
        <source>功能按钮</source>
        <translation>Function Button</translation>
    </message>
    <message>
        <source>多态按钮</source>
        <translation>Multi-State Button</translation>
    </message>
    <message>
        <source>多功能按钮</source>
        <translation>Multi-Function Button</translation>
    </message>
    <message>
        <source>位指示灯</source>
        <translation>Bit Lamp</translation>
    </message>
    <message>
        <source>多态指示灯</source>
        <translation>Multi-State Lamp</translation>
    </message>
    <message>
        <source>步进按钮</source>
        <translation>Stepping Button</translation>
    </message>
    <message>
        <source>单选按钮</source>
        <translation>Radio Button</translation>
    </message>
    <message>
        <source>数值显示</source>
        <translation>Numerical Display</translation>
    </message>
    <message>
        <source>数值输入</source>
        <translation>Numerical Input</translation>
    </message>
    <message>
        <source>文本显示</source>
        <translation>Text Show</translation>
    </message>
    <message>
        <source>文本输入</source>
        <translation>Text Input</translation>
    </message>
    <message>
        <source>时间显示</source>
        <translation>Time Display</translation>
    </message>
    <message>
        <source>日期显示</source>
        <translation>Date Display</translation>
    </message>
    <message>
        <source>星期显示</source>
        <translation>Week Display</translation>
    </message>
    <message>
        <source>文本标签</source>
        <translation>Text Label</translation>
    </message>
    <message>
        <source>静态图片</source>
        <translation>Static Image</translation>
    </message>
    <message>
        <source>多态图片</source>
        <translation>Multi-State Image</translation>
    </message>
    <message>
        <source>GIF图片</source>
        <translation>GIF Image</translation>
    </message>
    <message>
        <source>广告跑马灯</source>
        <translation>AD Lamp</translation>
    </message>
    <message>
        <source>消息显示</source>
        <translation>Message Display</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend Chart</translation>
    </message>
    <message>
        <source>历史趋势图</source>
        <translation>Historical Trend</translation>
    </message>
    <message>
        <source>XY趋势图</source>
        <translation>XY Trend Chart</translation>
    </message>
    <message>
        <source>XY曲线图</source>
        <translation>XY Curve Chart</translation>
    </message>
    <message>
        <source>历史数据显示表</source>
        <translation>Historical Data Table</translation>
    </message>
    <message>
        <source>报警显示表</source>
        <translation>Alarm Display Table</translation>
    </message>
    <message>
        <source>历史报警显示表</source>
        <translation>Historical Alarm Table</translation>
    </message>
    <message>
        <source>滚动报警条</source>
        <translation>Alarm Roll Bar</translation>
    </message>
    <message>
        <source>配方选择框</source>
        <translation>Recipe Select Box</translation>
    </message>
    <message>
        <source>配方显示表</source>
        <translation>Recipe Display Table</translation>
    </message>
    <message>
        <source>操作日志显示器</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>数据群组显示</source>
        <translation>Datagroup display</translation>
    </message>
    <message>
        <source>刀槽轨迹图</source>
        <translation>Locus Chart</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>饼图</source>
        <translation>Pie Chart</translation>
    </message>
    <message>
        <source>滑块</source>
        <translation>Slider</translation>
    </message>
    <message>
        <source>下拉框</source>
        <translation>Drop-Down Box</translation>
    </message>
    <message>
        <source>动态圆</source>
        <translation>Dynamic Circle</translation>
    </message>
    <message>
        <source>动态矩形</source>
        <translation>Dynamic Rectangle</translation>
    </message>
    <message>
        <source>图形移动</source>
        <translation>Graphics Move</translation>
    </message>
    <message>
        <source>仪表</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>扇形图</source>
        <translation>Sector Diagram</translation>
    </message>
    <message>
        <source>流动块</source>
        <translation>Flow Block</translation>
    </message>
    <message>
        <source>转角流动块</source>
        <translation>Corner Flow Block</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>弧线</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>正多边形</source>
        <translation>Regular Polygon</translation>
    </message>
</context>
</TS>
