<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DynamicRectangleDlg</name>
    <message>
        <source>X弯道半径</source>
        <translation>X curve radius</translation>
    </message>
    <message>
        <source>Y弯道半径</source>
        <translation>Y curve radius</translation>
    </message>
    <message>
        <source>不闪烁</source>
        <translation>No Blink</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>动态矩形</source>
        <translation>Dynamic Rectangle</translation>
    </message>
    <message>
        <source>动态矩形：</source>
        <translation>Dynamic Rectangle:</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>TopRight</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>BottomRight</translation>
    </message>
    <message>
        <source>固定点</source>
        <translation>Fixed Point</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>实心</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>TopLeft</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>BottomLeft</translation>
    </message>
    <message>
        <source>截角</source>
        <translation>chamfering</translation>
    </message>
    <message>
        <source>控件显隐</source>
        <translation>Control Blink</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>控制选项中至少选择1个控制项!</source>
        <translation>Select at least 1 control from the control options!</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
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
        <source>根据矩形左上角坐标值和宽度、高度动态地移动或缩放矩形</source>
        <translation>Dynamically move or scale the rectangle based on the coordinate value, width, and height of the top-left corner of the rectangle</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Address:</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Right angle</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>线宽度：</source>
        <translation>Line Width:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>转角样式：</source>
        <translation>Corner Style:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>Border Color:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>显示选项卡-控制位地址</source>
        <translation>Show tab-control bit address</translation>
    </message>
</context>
</TS>
