<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LanUpLoad</name>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>上传失败！</source>
        <translation>Upload failed！</translation>
    </message>
    <message>
        <source>上传成功！</source>
        <translation>Uploaded successfully!</translation>
    </message>
    <message>
        <source>上传组态工程</source>
        <translation>Upload configuration project</translation>
    </message>
    <message>
        <source>串口打开失败</source>
        <translation>Failed to open serial port</translation>
    </message>
    <message>
        <source>关闭连接</source>
        <translation>Disconnection</translation>
    </message>
    <message>
        <source>屏幕校准</source>
        <translation>Screen calibration</translation>
    </message>
    <message>
        <source>开启连接</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>打开上传文件失败！</source>
        <translation>Open uploaded file failed!</translation>
    </message>
    <message>
        <source>找不到触摸屏！</source>
        <translation>Can't find the touch screen!</translation>
    </message>
    <message>
        <source>找不到触摸屏，无法上传文件！</source>
        <translation>Unable to find touch screen, unable to upload files!</translation>
    </message>
    <message>
        <source>找不到触摸屏，无法发送指令！</source>
        <translation>Unable to find the touch screen, unable to send instructions!</translation>
    </message>
    <message>
        <source>找不到触摸屏，无法读取版本！</source>
        <translation>Unable to find the touch screen, unable to read the version!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>更新底层</source>
        <translation>Update the underlying</translation>
    </message>
    <message>
        <source>服务器已关闭</source>
        <translation>The server is closed</translation>
    </message>
    <message>
        <source>服务器已关闭,请重新开启连接</source>
        <translation>The server has been shut down. Please reopen the connection</translation>
    </message>
    <message>
        <source>未找到可更新的底层程序!</source>
        <translation>No updatable underlying program found!</translation>
    </message>
    <message>
        <source>未找到连接的触摸屏</source>
        <translation>The connected touch screen was not found</translation>
    </message>
    <message>
        <source>正在进行更新底层，请稍候...</source>
        <translation>The bottom layer is being updated, please wait...</translation>
    </message>
    <message>
        <source>正在连接触摸屏......</source>
        <translation>Connecting the touch screen......</translation>
    </message>
    <message>
        <source>等待触摸屏连接...</source>
        <translation>Wait for touch screen connection...</translation>
    </message>
    <message>
        <source>获取版本</source>
        <translation>Get version</translation>
    </message>
    <message>
        <source>触摸屏已断开连接</source>
        <translation>The touch screen disconnection</translation>
    </message>
    <message>
        <source>触摸屏连接成功, IP地址为</source>
        <translation>The touch screen is connected successfully, its IP is</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>上传处理</source>
        <translation>Upload processing</translation>
    </message>
    <message>
        <source>通讯参数设置</source>
        <translation>Communication parameter setting</translation>
    </message>
    <message>
        <source>USB</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>USB</translation>
    </message>
    <message>
        <source>以太网</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IP:</source>
        <translatorcomment>same in English</translatorcomment>
        <translation>IP:</translation>
    </message>
    <message>
        <source>端口:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>GUI版本号：</source>
        <translation>GUI version:</translation>
    </message>
    <message>
        <source>驱动版本号：</source>
        <translation>Driver version:</translation>
    </message>
    <message>
        <source>系统版本号：</source>
        <translation>System Version:</translation>
    </message>
    <message>
        <source>获取版本号</source>
        <translation>Get version</translation>
    </message>
    <message>
        <source>开始更新</source>
        <translation> Start update</translation>
    </message>
    <message>
        <source>开始校准</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UploadExchange</name>
    <message>
        <source>上传错误，请重试!</source>
        <translation>Upload failed, please try again!</translation>
    </message>
    <message>
        <source>不能打开文件 %1: 
%2</source>
        <translation>Cannot open file %1: 
%2</translation>
    </message>
    <message>
        <source>准备接收上传文件</source>
        <translation>Ready to receive files</translation>
    </message>
    <message>
        <source>发送上传指令</source>
        <translation>Send upload instruction</translation>
    </message>
    <message>
        <source>发送指令失败,请重试!</source>
        <translation>Failed to send command, please try again!</translation>
    </message>
    <message>
        <source>发送校准命令</source>
        <translation>Send calibration command</translation>
    </message>
    <message>
        <source>发送获取版本命令</source>
        <translation>Send the fetch version instruction</translation>
    </message>
    <message>
        <source>向触摸屏发送校准指令.....</source>
        <translation>Send calibration instructions to the HMI......</translation>
    </message>
    <message>
        <source>局域网传输超时！</source>
        <translation>LAN transmission timeout!</translation>
    </message>
    <message>
        <source>打开上传文件失败!</source>
        <translation>Open uploaded file failed!</translation>
    </message>
    <message>
        <source>打开底层文件失败!</source>
        <translation>Failed to open the underlying file!</translation>
    </message>
    <message>
        <source>指令发送完毕,请等待触摸屏校准</source>
        <translation>The instruction has been sent, please wait for the touch screen calibration</translation>
    </message>
    <message>
        <source>数据传输错误，请重试!</source>
        <translation>Data transmission error, please try again!</translation>
    </message>
    <message>
        <source>文件传输完成,请等待触摸屏更新底层</source>
        <translation>File transfer completed, please wait for the touch screen to update the bottom</translation>
    </message>
    <message>
        <source>无工程可上传！</source>
        <translation>No project to upload!</translation>
    </message>
    <message>
        <source>校准指令发送完成.....</source>
        <translation>Calibration instruction is sent......</translation>
    </message>
    <message>
        <source>正在传输文件...</source>
        <translation>Transferring file...</translation>
    </message>
    <message>
        <source>正在进行更新底层，请稍候...</source>
        <translation>The bottom layer is being updated, please wait...</translation>
    </message>
    <message>
        <source>此工程禁止上传！</source>
        <translation>This project is forbidden to upload!</translation>
    </message>
    <message>
        <source>获取版本信息失败</source>
        <translation>Failed to get version information</translation>
    </message>
    <message>
        <source>触摸屏可能仍在处理中断的操作, 等待%1秒...</source>
        <translation>The HMI may still be busy with the interrupted operation, waiting %1 s...</translation>
    </message>
    <message>
        <source>请求超时, 请重试</source>
        <translation>Request timeout, please try again</translation>
    </message>
    <message>
        <source>读取版本失败!</source>
        <translation>Reading version failed!</translation>
    </message>
    <message>
        <source>读取版本成功!</source>
        <translation>Version read successfully!</translation>
    </message>
</context>
<context>
    <name>DriveExchange</name>
    <message>
        <source>上传失败：上传超时！</source>
        <translation>Upload failed: upload timed out!</translation>
    </message>
    <message>
        <source>不能打开文件 %1: 
%2</source>
        <translation>Cannot open file %1: 
%2</translation>
    </message>
    <message>
        <source>准备接收上传文件</source>
        <translation>Ready to receive files</translation>
    </message>
    <message>
        <source>发送指令失败!</source>
        <translation>Send instruction failed!</translation>
    </message>
    <message>
        <source>发送校准命令</source>
        <translation>Send calibration command</translation>
    </message>
    <message>
        <source>指令发送完毕,请等待触摸屏校准</source>
        <translation>The instruction has been sent, please wait for the touch screen calibration</translation>
    </message>
    <message>
        <source>指令发送完毕，请等待触摸屏更新</source>
        <translation>The instruction has been sent, please wait for the touch screen update</translation>
    </message>
    <message>
        <source>文件传输失败, 不能更新底层</source>
        <translation>The file transfer failed and the underlying layer could not be updated</translation>
    </message>
    <message>
        <source>此工程禁止上传！</source>
        <translation>This project is forbidden to upload!</translation>
    </message>
    <message>
        <source>读取版本失败</source>
        <translation>Read version failed</translation>
    </message>
    <message>
        <source>读取版本失败: 上传超时!</source>
        <translation>Read version failed: upload timeout!</translation>
    </message>
    <message>
        <source>读取版本成功!</source>
        <translation>Version read successfully!</translation>
    </message>
    <message>
        <source>进行屏幕校准</source>
        <translation>Perform screen calibration</translation>
    </message>
    <message>
        <source>打开上传文件失败！</source>
        <translation>Open uploaded file failed!</translation>
    </message>
    <message>
        <source>上传失败！</source>
        <translation>Upload failed!</translation>
    </message>
</context>
</TS>
