<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RecipeShowTable</name>
    <message>
        <source>成分名</source>
        <translation>Part Name</translation>
    </message>
    <message>
        <source>编号为%1 的配方显示表控件的列标题在语言%2下丢失字体%3，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!</source>
        <translation>The column header of the Recipe Display Table numbered %1 loses the font %3 in language %2. The touch screen may not be able to display the font after downloading, please reset the font of the control!</translation>
    </message>
    <message>
        <source>%1：V103之前版本的触摸屏没有该控件，V102的画面中不含它!</source>
        <translation>%1: panels before V103 have no such object; the V102 screens leave it out!</translation>
    </message>
    <message>
        <source>配方显示表列标题包含非中、英文字符: </source>
        <translation>The column title of the recipe display table contains non-Chinese and non-English characters: </translation>
    </message>
</context>
</TS>
