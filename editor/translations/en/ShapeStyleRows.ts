<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ShapeStyleRows</name>
    <message>
        <source>边框</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>转角样式：</source>
        <translation>Corner style:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>X弯道半径</source>
        <translation>X corner radius</translation>
    </message>
    <message>
        <source>Y弯道半径</source>
        <translation>Y corner radius</translation>
    </message>
    <message>
        <source>线型：</source>
        <translation>Line type:</translation>
    </message>
    <message>
        <source>线宽：</source>
        <translation>Line width:</translation>
    </message>
    <message>
        <source>线颜色：</source>
        <translation>Line color:</translation>
    </message>
    <message>
        <source>端点样式：</source>
        <translation>End style:</translation>
    </message>
    <message>
        <source>末端箭头：</source>
        <translation>End arrow:</translation>
    </message>
    <message>
        <source>背景样式：</source>
        <translation>Fill style:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Fill color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>Pattern color:</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>截角</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>坐标点</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>X坐标：</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y坐标：</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>起点：</source>
        <translation>Start point:</translation>
    </message>
    <message>
        <source>终点：</source>
        <translation>End point:</translation>
    </message>
    <message>
        <source>边角数：</source>
        <translation>Sides:</translation>
    </message>
</context>
</TS>
