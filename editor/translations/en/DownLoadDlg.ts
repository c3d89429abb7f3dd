<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DownLoadDlg</name>
    <message>
        <source>下载密钥:</source>
        <translation>Download key:</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>以太网</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>端口:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>开启连接</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>关闭连接</source>
        <translation>Disconnection</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>禁止上传</source>
        <translation>Ban Upload</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnning</translation>
    </message>
    <message>
        <source>正在下载，请稍候... </source>
        <translation>Please wait while downloading...</translation>
    </message>
    <message>
        <source>等待触摸屏连接...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>触摸屏连接成功, IP地址为</source>
        <translation>The connection is successful, the IP address is </translation>
    </message>
    <message>
        <source>触摸屏已断开连接</source>
        <translation>The touch screen disconnection</translation>
    </message>
    <message>
        <source>找不到触摸屏，无法下载文件！</source>
        <translation>Can't find the HMI and can't download the files!</translation>
    </message>
    <message>
        <source>无法识别触摸屏，请重新插拔USB线！</source>
        <translation>Unable to recognize the touch screen, please plug and unplug the USB cable again!</translation>
    </message>
    <message>
        <source>串口打开失败</source>
        <translation>Failed to open serial port</translation>
    </message>
    <message>
        <source>未找到触摸屏!</source>
        <translation>Not find HMI!</translation>
    </message>
    <message>
        <source>触摸屏设备打开失败!</source>
        <translation>HMI device open failed!</translation>
    </message>
    <message>
        <source>数据写入错误!</source>
        <translation>Data writting error!</translation>
    </message>
    <message>
        <source>触摸屏已断开!</source>
        <translation>The HMI is disconnected!</translation>
    </message>
    <message>
        <source>下载超时!</source>
        <translation>Download timeout!</translation>
    </message>
    <message>
        <source>未知错误! %1</source>
        <translation>unkown error!%1</translation>
    </message>
    <message>
        <source>正在连接触摸屏......</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>触摸屏机型不匹配，无法下载文件！</source>
        <translation>Touch screen models do not match and can not download files!</translation>
    </message>
    <message>
        <source>机型为%1</source>
        <translation>The touch screen type is %1</translation>
    </message>
    <message>
        <source>下载组态工程</source>
        <translation>Download configuration project</translation>
    </message>
    <message>
        <source>触摸屏版本为V102,组态工程可能会出现兼容性问题!</source>
        <translation>The HMI version is V102, configuration engineering may have compatibility problems!</translation>
    </message>
    <message>
        <source>正在下载工程文件......</source>
        <translation>Downloading project files......</translation>
    </message>
    <message>
        <source>正在下载参数文件......</source>
        <translation>Downloading parameter files......</translation>
    </message>
    <message>
        <source>制作组态工程失败!</source>
        <translation>Failed to make configuration project!</translation>
    </message>
    <message>
        <source>下载成功！</source>
        <translation>Download successful!</translation>
    </message>
    <message>
        <source>等待触摸屏重启......</source>
        <translation>Waiting for the HMI to restart......</translation>
    </message>
</context>
<context>
    <name>DownloadExchange</name>
    <message>
        <source>触摸屏拒绝了下载：下载密钥与触摸屏的不符，触摸屏上的工程未改变。</source>
        <translation>The HMI refused the download: the download key does not match the HMI&apos;s, the project on the HMI is unchanged.</translation>
    </message>
    <message>
        <source>请求超时，请重试!</source>
        <translation>Request timeout, please try again！</translation>
    </message>
    <message>
        <source>触摸屏驱动版本较低，不支持禁止上传功能，请取消勾选!</source>
        <translation>The touch screen driver version is lower and does not support the prohibition of uploading function, please uncheck it!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnning</translation>
    </message>
    <message>
        <source>当前触摸屏驱动版本%1不支持外部开机图片功能！是否继续下载？</source>
        <translation>The current touch screen driver version %1 does not support the external boot picture function! Do you want to continue downloading?</translation>
    </message>
    <message>
        <source>取消下载！</source>
        <translation>Cancel download!</translation>
    </message>
    <message>
        <source>发送指令失败,请重试!</source>
        <translation>Failed to send command, please try again!</translation>
    </message>
    <message>
        <source>下载错误, 请重试!</source>
        <translation>Download failed, please try it again!</translation>
    </message>
    <message>
        <source>触摸屏可能仍在接收中断的下载, 等待%1秒...</source>
        <translation>The HMI may still be receiving the interrupted download, waiting %1 s...</translation>
    </message>
    <message>
        <source>正在检测触摸屏型号和版本...</source>
        <translation>Checking the touch screen type and version...</translation>
    </message>
    <message>
        <source>触摸屏解压重启中, 请勿重复下载!</source>
        <translation>The HMI is decompressing and restarting, please do not download repeatedly!</translation>
    </message>
    <message>
        <source>触摸屏机型不匹配, 无法下载组态工程!</source>
        <translation>The HMI model do not match and can not download files!</translation>
    </message>
    <message>
        <source>触摸屏机型不匹配, 无法下载文件!</source>
        <translation>The HMI model do not match and can not download files!</translation>
    </message>
    <message>
        <source>机型为%1</source>
        <translation>Type for %1</translation>
    </message>
    <message>
        <source>触摸屏版本一致</source>
        <translation>The HMI version is matched</translation>
    </message>
    <message>
        <source>触摸屏版本一致!</source>
        <translation>The HMI version is matched!</translation>
    </message>
    <message>
        <source>触摸屏版本为%1, 组态工程可能会出现兼容性问题!</source>
        <translation>The HMI version is %1, configuration engineering may have compatibility problems!</translation>
    </message>
    <message>
        <source>获取版本信息失败！</source>
        <translation>Failed to get version information!</translation>
    </message>
    <message>
        <source>正在制作组态工程...</source>
        <translation>Configuration project is being made...</translation>
    </message>
    <message>
        <source>制作组态工程失败!</source>
        <translation>Failed to make configuration project!</translation>
    </message>
    <message>
        <source>正在下载组态工程...</source>
        <translation>Downloading configuration project...</translation>
    </message>
    <message>
        <source>下载完成!</source>
        <translation>Download completed!</translation>
    </message>
    <message>
        <source>等待触摸屏重启...</source>
        <translation>Waiting for the HMI to restart......</translation>
    </message>
</context>
<context>
    <name>DownloadFiles</name>
    <message>
        <source>不能打开文件 %1: 
%2</source>
        <translation>Cannot open file %1: 
%2</translation>
    </message>
    <message>
        <source>版本号格式错误！</source>
        <translation>The version number is malformed!</translation>
    </message>
    <message>
        <source>工程容量过大!!!</source>
        <translation>Project capacity exceeds the limit！！！</translation>
    </message>
    <message>
        <source>触摸屏可用容量大小:  %1 KB</source>
        <translation>Usable capacity size for touch screen: %1 KB</translation>
    </message>
    <message>
        <source>当前工程容量总大小:  %1 KB</source>
        <translation>The total size of the current project capacity:  %1 KB</translation>
    </message>
    <message>
        <source>工程图片容量大小:      %1 KB</source>
        <translation>Project picture capacity size:        %1 KB</translation>
    </message>
    <message>
        <source>字体库容量大小:        %1 KB</source>
        <translation>Font library size:        %1 KB</translation>
    </message>
    <message>
        <source>外部开机图片容量大小: %1 KB</source>
        <translation>External power-on image capacity size: %1 KB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>编译失败，无法生成下载文件！</source>
        <translation>Compilation failed, download file could not be generated!</translation>
    </message>
</context>
<context>
    <name>DownloadKey</name>
    <message>
        <source>未设置：不认证</source>
        <translation>None: unauthenticated</translation>
    </message>
    <message>
        <source>与触摸屏共用的下载密钥：触摸屏只安装用同一密钥认证的工程</source>
        <translation>The download key shared with the HMI: the HMI installs only projects authenticated with the same key</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warinning</translation>
    </message>
    <message>
        <source>触摸屏未设置下载密钥：下载未经认证，能连到触摸屏的任何人都可以向它安装工程。</source>
        <translation>The HMI has no download key: downloads are not authenticated, anyone who can reach the HMI can install a project on it.</translation>
    </message>
    <message>
        <source>未设置下载密钥：此次下载未经认证。</source>
        <translation>No download key is set: this download is not authenticated.</translation>
    </message>
</context>
</TS>
