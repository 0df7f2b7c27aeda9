<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>AboutPane</name>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Valdrin Video Downloader 標誌</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version: %1 Build %2</source>
        <translation>版本：%1 組建 %2</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>New Version Found: %1</source>
        <translation>發現新版本：%1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>您目前使用的是 %1 版。要升級到最新版本嗎？</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>You have the latest version installed: %1</source>
        <translation>您已安裝最新版本：%1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
</context>
<context>
    <name>AppName</name>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
</context>
<context>
    <name>ComponentUpdateDialog</name>
    <message>
        <source>Update Components</source>
        <translation>更新元件</translation>
    </message>
    <message>
        <source>Video Downloader needs to update some components. Once the update is complete, Video Downloader will restart. Please wait patiently.</source>
        <translation>Video Downloader 需要更新部分元件。更新完成後，Video Downloader 將重新啟動。請耐心等候。</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新進度</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>稍後重新啟動</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新啟動</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedDelegate</name>
    <message>
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedPage</name>
    <message>
        <source>You don&apos;t have any convert files yet.</source>
        <translation>您還沒有任何轉換的檔案。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
</context>
<context>
    <name>ConvertRules</name>
    <message>
        <source>HQ 320 Kbps</source>
        <translation>高品質 320 kbit/s</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>中品質 256 kbit/s</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>低品質 128 kbit/s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>48 KHz</source>
        <translation>48 kHz</translation>
    </message>
    <message>
        <source>44.1 KHz</source>
        <translation>44.1 kHz</translation>
    </message>
    <message>
        <source>32 KHz</source>
        <translation>32 kHz</translation>
    </message>
    <message>
        <source>22.05 KHz</source>
        <translation>22.05 kHz</translation>
    </message>
    <message>
        <source>16 KHz</source>
        <translation>16 kHz</translation>
    </message>
    <message>
        <source>8 KHz</source>
        <translation>8 kHz</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n 個項目，%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConvertSettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Audio Bitrate</source>
        <translation>音訊位元速率</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>取樣率</translation>
    </message>
    <message>
        <source>Sample rate defines how many times per second a sound is sampled. For high-quality audio, we recommend either 44.1 kHz (CD Quality) or 48 kHz (DVD Quality)</source>
        <translation>取樣率決定每秒對聲音取樣的次數。若要高品質音訊，建議使用 44.1 kHz（CD 品質）或 48 kHz（DVD 品質）。</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>調整音量</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>ConvertingDelegate</name>
    <message>
        <source>Conversion failed</source>
        <translation>轉換失敗</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>轉換設定</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Drop video files here</source>
        <translation>將影片檔案拖放到這裡</translation>
    </message>
    <message>
        <source>Support various video formats, including mp4, m4v, mkv, avi, wmv, f4v, f4p, mov, and more.</source>
        <translation>支援多種影片格式，包括 mp4、m4v、mkv、avi、wmv、f4v、f4p、mov 等。</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>全部轉換</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>轉換中</translation>
    </message>
</context>
<context>
    <name>CookieSignInDialog</name>
    <message>
        <source>yt-dlp was not found beside the program. Update the components in the settings, or import a cookies.txt file.</source>
        <translation>在程式旁找不到 yt-dlp。請在設定中更新元件，或匯入 cookies.txt 檔案。</translation>
    </message>
    <message>
        <source>%1 holds no %2 login. Sign in to %2 in %1 first, or import a cookies.txt file.</source>
        <translation>%1 中沒有 %2 的登入資訊。請先在 %1 中登入 %2，或匯入 cookies.txt 檔案。</translation>
    </message>
    <message>
        <source>The cookies could not be stored.</source>
        <translation>無法儲存 Cookie。</translation>
    </message>
    <message>
        <source>The cookies of %1 could not be read: %2</source>
        <translation>無法讀取 %1 的 Cookie：%2</translation>
    </message>
    <message>
        <source>%1 often keeps its cookies locked. Close it and try again, or import a cookies.txt file instead.</source>
        <translation>%1 經常鎖定其 Cookie。請關閉瀏覽器後再試一次，或改為匯入 cookies.txt 檔案。</translation>
    </message>
    <message>
        <source>Line %1 of this file is not in the cookies.txt (Netscape) format.</source>
        <translation>此檔案的第 %1 行不是 cookies.txt（Netscape）格式。</translation>
    </message>
    <message>
        <source>This file holds no cookies.</source>
        <translation>此檔案不含任何 Cookie。</translation>
    </message>
    <message>
        <source>This file holds no cookies of %1.</source>
        <translation>此檔案不含 %1 的 Cookie。</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>無法讀取此檔案。</translation>
    </message>
    <message>
        <source>Choose a cookies.txt file</source>
        <translation>選擇 cookies.txt 檔案</translation>
    </message>
    <message>
        <source>Sign in to %1</source>
        <translation>登入 %1</translation>
    </message>
    <message>
        <source>This link needs your %1 login. Use the cookies of a browser in which you are signed in to %1, or import a cookies.txt file exported from it.</source>
        <translation>此連結需要您的 %1 登入。請使用已登入 %1 的瀏覽器的 Cookie，或匯入從該瀏覽器匯出的 cookies.txt 檔案。</translation>
    </message>
    <message>
        <source>Use cookies from my browser</source>
        <translation>使用我的瀏覽器的 Cookie</translation>
    </message>
    <message>
        <source>No browser was found on this computer.</source>
        <translation>在此電腦上找不到瀏覽器。</translation>
    </message>
    <message>
        <source>Import a cookies.txt file…</source>
        <translation>匯入 cookies.txt 檔案…</translation>
    </message>
    <message>
        <source>Reading the cookies of %1…</source>
        <translation>正在讀取 %1 的 Cookie…</translation>
    </message>
    <message>
        <source>Sign in in a window instead</source>
        <translation>改為在視窗中登入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDialog</name>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>DownloadRules</name>
    <message>
        <source>High Quality</source>
        <translation>高音質</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>中音質</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>低音質</translation>
    </message>
    <message>
        <source>Lossless Quality</source>
        <translation>無損音質</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>4K 2160P</source>
        <translation>4K 2160P</translation>
    </message>
    <message>
        <source>QHD 1440P</source>
        <translation>QHD 1440P</translation>
    </message>
    <message>
        <source>FHD 1080P</source>
        <translation>FHD 1080P</translation>
    </message>
    <message>
        <source>HD 720P</source>
        <translation>HD 720P</translation>
    </message>
    <message>
        <source>SD 480P</source>
        <translation>SD 480P</translation>
    </message>
    <message>
        <source>360P</source>
        <translation>360P</translation>
    </message>
    <message>
        <source>240P</source>
        <translation>240P</translation>
    </message>
    <message>
        <source>Audio.MP3</source>
        <translation>音訊 · MP3</translation>
    </message>
    <message>
        <source>HQ 320 Kbps</source>
        <translation>高 320 kbit/s</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>中 256 kbit/s</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>低 128 kbit/s</translation>
    </message>
    <message>
        <source>Audio.WAV</source>
        <translation>音訊 · WAV</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>No video on this page</source>
        <translation>此頁面沒有影片</translation>
    </message>
    <message>
        <source>The site needs a login</source>
        <translation>此網站需要登入</translation>
    </message>
    <message>
        <source>The site did not answer in time</source>
        <translation>網站未及時回應</translation>
    </message>
    <message>
        <source>This link is not supported</source>
        <translation>不支援此連結</translation>
    </message>
    <message>
        <source>This link could not be read</source>
        <translation>無法讀取此連結</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>請提供有效的網址。有效網址範例：</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>下載完成</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Some links couldn&apos;t be parsed successfully. Please check and try again.</source>
        <translation>部分連結無法解析，請檢查後再試一次。</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>抱歉，程式發生內部錯誤。請重新啟動應用程式後再試一次。</translation>
    </message>
    <message>
        <source>Download path error, please reset!</source>
        <translation>下載路徑錯誤，請重新設定！</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>The file you are trying to access is no longer available</source>
        <translation>你要開啟的檔案已不存在。</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>重新命名失敗</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL download tasks?</source>
        <translation>確定要刪除所有下載工作嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this download task from the list?</source>
        <translation>確定要從清單中刪除這個下載工作嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to clear ALL items from the finished list?</source>
        <translation>確定要清除已完成清單中的所有項目嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this item from the finished list?</source>
        <translation>確定要從已完成清單中清除這個項目嗎？</translation>
    </message>
</context>
<context>
    <name>DownloadingDelegate</name>
    <message>
        <source>ETA %1</source>
        <translation>剩餘 %1</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>分析中</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>已暫停 %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>錯誤 %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>錯誤 %1：%2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>無法寫入資料夾</translation>
    </message>
    <message>
        <source>the site refused the download</source>
        <translation>網站拒絕了下載</translation>
    </message>
    <message>
        <source>the site could not be reached</source>
        <translation>無法連線到網站</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Paste URLs (Cmd-V)</source>
        <translation>貼上網址（Cmd-V）</translation>
    </message>
    <message>
        <source>Paste URLs (Ctrl+V)</source>
        <translation>貼上網址（Ctrl+V）</translation>
    </message>
    <message>
        <source>Paste video URLs</source>
        <translation>貼上影片網址</translation>
    </message>
    <message>
        <source>Easily download audio and video from a vast collection of over 10,000 websites.</source>
        <translation>輕鬆從超過 10,000 個網站下載音訊和影片。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>全部繼續</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下載中</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n 個項目，%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FinishedDelegate</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>FinishedPage</name>
    <message>
        <source>You haven&apos;t downloaded any files yet.</source>
        <translation>你還沒有下載任何檔案。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n 個項目，%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Use cookies from a browser or a file instead</source>
        <translation>改為使用瀏覽器或檔案中的 Cookie</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Download service</source>
        <translation>下載服務</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>從清單中移除</translation>
    </message>
</context>
<context>
    <name>MultiVideoDialog</name>
    <message>
        <source>video parse error</source>
        <translation>部分影片無法解析</translation>
    </message>
    <message>
        <source>Download videos</source>
        <translation>下載影片</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 個項目</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>進階選項</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>Some videos may not be available in the quality you selected. In such cases, the videos will be downloaded in the closest available quality.</source>
        <translation>部分影片可能沒有你選擇的畫質，此時會以最接近的可用畫質下載。</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>原始字幕</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Size not known yet</source>
        <translation>大小尚未得知</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n size(s) not known yet</source>
        <translation>
            <numerusform>%1，另有 %n 個大小尚未得知</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>New Version Found: %1</source>
        <translation>發現新版本：%1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>您目前使用的是 %1 版。要升級到最新版本嗎？</translation>
    </message>
    <message>
        <source>Ignore this version</source>
        <translation>略過此版本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>PageBar</name>
    <message>
        <source>Downloader</source>
        <translation>下載器</translation>
    </message>
    <message>
        <source>Video to MP3</source>
        <translation>影片轉 MP3</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>請提供有效的網址。有效網址範例：</translation>
    </message>
    <message>
        <source>Exceeded maximum limit. Please paste up to 50 links at a time.</source>
        <translation>已超過上限。每次最多貼上 50 個連結。</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>Paste URLs, one per line (maximum 50 URLs).</source>
        <translation>貼上網址，每行一個（最多 50 個）。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>分析中…</translation>
    </message>
    <message numerus="yes">
        <source>%n link(s) could not be read:</source>
        <translation>
            <numerusform>有 %n 個連結無法讀取：</numerusform>
        </translation>
    </message>
    <message>
        <source>Links that could not be read</source>
        <translation>無法讀取的連結</translation>
    </message>
</context>
<context>
    <name>RegionNoticeDialog</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>尊敬的用户，很抱歉！
Video Downloader 不在当前地区提供服务，感谢您一直以来的支持。
Sorry, the server is not yet available. Thank you for your support.</source>
        <translation>尊敬的用户，很抱歉！
Video Downloader 不在当前地区提供服务，感谢您一直以来的支持。
Sorry, the server is not yet available. Thank you for your support.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>RenameEditor</name>
    <message>
        <source>New name</source>
        <translation>新名稱</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>SaveToRow</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
</context>
<context>
    <name>ServerFailure</name>
    <message>
        <source>tovmar could not be started: %1</source>
        <translation>無法啟動 tovmar：%1</translation>
    </message>
    <message>
        <source>tovmar ended with exit code %1 before it was ready.</source>
        <translation>tovmar 在就緒前結束，結束代碼 %1。</translation>
    </message>
    <message>
        <source>tovmar stopped unexpectedly before it was ready.</source>
        <translation>tovmar 在就緒前意外停止。</translation>
    </message>
</context>
<context>
    <name>ServiceRestartDialog</name>
    <message>
        <source>Background service</source>
        <translation>背景服務</translation>
    </message>
    <message>
        <source>The background service stopped and could not be started again. Its log ends with:</source>
        <translation>背景服務已停止，且無法重新啟動。其記錄的最後內容：</translation>
    </message>
    <message>
        <source>The background service stopped. Restarting…</source>
        <translation>背景服務已停止。正在重新啟動…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Download Path:</source>
        <translation>下載位置：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Simultaneous video downloads:</source>
        <translation>同時下載的影片數：</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>主題：</translation>
    </message>
    <message>
        <source>Resume unfinished tasks on startup.</source>
        <translation>啟動時繼續未完成的工作。</translation>
    </message>
    <message>
        <source>Auto shutdown on completion.</source>
        <translation>完成後自動關機。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdownDialog</name>
    <message>
        <source>Auto shutdown</source>
        <translation>自動關機</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s. Save your work in other programs, or cancel the shutdown.</source>
        <translation>
            <numerusform>電腦將在 %n 秒後關機。請儲存其他程式中的工作，或取消關機。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Shut down now</source>
        <translation>立即關機</translation>
    </message>
</context>
<context>
    <name>ShutdownIndicator</name>
    <message>
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>請注意：「完成後自動關機」已啟用。下載完成後電腦將自動關機。</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>自動關機</translation>
    </message>
</context>
<context>
    <name>SingleVideoDialog</name>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Audio(MP3)</source>
        <translation>音訊（MP3）</translation>
    </message>
    <message>
        <source>Audio(WAV)</source>
        <translation>音訊（WAV）</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>進階選項</translation>
    </message>
    <message>
        <source>Get Video Thumbnail</source>
        <translation>取得影片縮圖</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>原始字幕</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>No video track found in this video</source>
        <translation>此影片中找不到視訊軌</translation>
    </message>
    <message>
        <source>No audio track found in this video</source>
        <translation>此影片中找不到音訊軌</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>再次下載</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>Already downloaded on %1</source>
        <translation>已於 %1 下載</translation>
    </message>
    <message>
        <source>This video offers no quality that can be downloaded</source>
        <translation>此影片沒有可下載的畫質</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Valdrin Video Downloader 標誌</translation>
    </message>
    <message>
        <source>Effortlessly download videos and audio for offline enjoyment</source>
        <translation>輕鬆下載影片與音訊，離線也能盡情享受</translation>
    </message>
</context>
<context>
    <name>TaskThumbnail</name>
    <message>
        <source>Play %1</source>
        <translation>播放 %1</translation>
    </message>
</context>
<context>
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>轉換中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>convert fail</source>
        <translation>轉換失敗</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>重新命名失敗</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation>資料夾不存在</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL convert task from the list?</source>
        <translation>確定要從清單中刪除所有轉換工作嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this convert task from the list?</source>
        <translation>確定要從清單中刪除此轉換工作嗎？</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>很抱歉，程式發生內部錯誤。請重新啟動應用程式後再試一次。</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>no sound found: not a video or audio file</source>
        <translation>找不到聲音：不是影片或音訊檔案</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>不是可讀取的檔案</translation>
    </message>
    <message>
        <source>could not be added</source>
        <translation>無法新增</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added:</source>
        <translation>
            <numerusform>有 %n 個檔案無法新增：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>載入中…</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>請注意：「完成後自動關機」已啟用。下載完成後電腦將自動關機。</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>The download service could not start, so nothing can be downloaded or converted right now.</source>
        <translation>下載服務無法啟動，目前無法下載或轉換。</translation>
    </message>
    <message>
        <source>There are active download tasks. Please confirm before exiting.</source>
        <translation>仍有下載工作進行中，確定要結束嗎？</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>抱歉，程式發生內部錯誤。請重新啟動應用程式後再試一次。</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>自動關機</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s.</source>
        <translation>
            <numerusform>電腦將在 %n 秒後關機。</numerusform>
        </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
</context>
</TS>
