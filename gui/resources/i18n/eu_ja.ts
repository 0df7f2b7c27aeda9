<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>コンポーネントの更新</translation>
    </message>
    <message>
        <source>Video Downloader needs to update some components. Once the update is complete, Video Downloader will restart. Please wait patiently.</source>
        <translation>Video Downloader の一部のコンポーネントを更新する必要があります。更新が完了すると Video Downloader が再起動します。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>更新の進行状況</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>後で再起動</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedDelegate</name>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedPage</name>
    <message>
        <source>You don&apos;t have any convert files yet.</source>
        <translation>変換したファイルはまだありません。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ConvertRules</name>
    <message>
        <source>HQ 320 Kbps</source>
        <translation>高音質 320 Kbps</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>中音質 256 Kbps</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>低音質 128 Kbps</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
    <message>
        <source>%1 item, %2</source>
        <translation>%1 件、%2</translation>
    </message>
    <message>
        <source>%1 items, %2</source>
        <translation>%1 件、%2</translation>
    </message>
</context>
<context>
    <name>ConvertSettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Audio Bitrate</source>
        <translation>音声ビットレート</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Sample rate defines how many times per second a sound is sampled. For high-quality audio, we recommend either 44.1 kHz (CD Quality) or 48 kHz (DVD Quality)</source>
        <translation>サンプリングレートは、1 秒間に音を何回サンプリングするかを表します。高音質には 44.1 kHz（CD 品質）または 48 kHz（DVD 品質）をおすすめします。</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>音量を調整</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ConvertingDelegate</name>
    <message>
        <source>Conversion failed</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>変換設定</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Drop video files here</source>
        <translation>ここに動画ファイルをドロップ</translation>
    </message>
    <message>
        <source>Support various video formats, including mp4, m4v, mkv, avi, wmv, f4v, f4p, mov, and more.</source>
        <translation>mp4、m4v、mkv、avi、wmv、f4v、f4p、mov など、さまざまな動画形式に対応しています。</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>すべて変換</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDialog</name>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DownloadRules</name>
    <message>
        <source>High Quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>中品質</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>低品質</translation>
    </message>
    <message>
        <source>Lossless Quality</source>
        <translation>ロスレス</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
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
        <translation>音声（MP3）</translation>
    </message>
    <message>
        <source>HQ 320 Kbps</source>
        <translation>高音質 320 Kbps</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>中音質 256 Kbps</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>低音質 128 Kbps</translation>
    </message>
    <message>
        <source>Audio.WAV</source>
        <translation>音声（WAV）</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>ダウンロードはまだありません</translation>
    </message>
    <message>
        <source>Paste a video link to start downloading.</source>
        <translation>動画のリンクを貼り付けるとダウンロードを開始します。</translation>
    </message>
    <message>
        <source>Nothing finished yet</source>
        <translation>完了した項目はまだありません</translation>
    </message>
    <message>
        <source>Finished downloads appear here.</source>
        <translation>完了したダウンロードはここに表示されます。</translation>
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
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Download service</source>
        <translation>ダウンロードサービス</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>New Version Found: %1</source>
        <translation>新しいバージョンがあります：%1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>現在バージョン %1 をお使いです。最新バージョンにアップグレードしますか？</translation>
    </message>
    <message>
        <source>Ignore this version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ダウンローダー</translation>
    </message>
    <message>
        <source>Video to MP3</source>
        <translation>動画をMP3に</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RenameEditor</name>
    <message>
        <source>New name</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ServerFailure</name>
    <message>
        <source>tovmar could not be started: %1</source>
        <translation>tovmar を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>tovmar ended with exit code %1 before it was ready.</source>
        <translation>tovmar は準備完了前に終了コード %1 で終了しました。</translation>
    </message>
    <message>
        <source>tovmar stopped unexpectedly before it was ready.</source>
        <translation>tovmar は準備完了前に予期せず停止しました。</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語：</translation>
    </message>
    <message>
        <source>Download Path:</source>
        <translation>保存先：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Simultaneous video downloads</source>
        <translation>同時ダウンロード数</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>テーマ：</translation>
    </message>
    <message>
        <source>Resume unfinished tasks on startup.</source>
        <translation>起動時に未完了のタスクを再開する</translation>
    </message>
    <message>
        <source>Auto shutdown on completion.</source>
        <translation>完了後に自動でシャットダウンする</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Valdrin Video Downloader のロゴ</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version : %1 Build %2</source>
        <translation>バージョン：%1 ビルド %2</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>New Version Found: %1</source>
        <translation>新しいバージョンがあります：%1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>現在バージョン %1 をお使いです。最新バージョンにアップグレードしますか？</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>おめでとうございます！</translation>
    </message>
    <message>
        <source>You have the latest version installed: %1</source>
        <translation>最新バージョンがインストールされています：%1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐ更新</translation>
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
    <name>ShutdownIndicator</name>
    <message>
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>ご注意：「完了後に自動シャットダウン」が有効です。ダウンロードが終わるとコンピューターは自動的にシャットダウンします。</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>自動シャットダウン</translation>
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
        <translation>Valdrin Video Downloader のロゴ</translation>
    </message>
    <message>
        <source>Effortlessly download videos and audio for offline enjoyment</source>
        <translation>動画や音声をかんたんにダウンロードして、オフラインで楽しめます</translation>
    </message>
</context>
<context>
    <name>TaskThumbnail</name>
    <message>
        <source>Play %1</source>
        <translation>%1 を再生</translation>
    </message>
</context>
<context>
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>convert fail</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>名前を変更できませんでした</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL convert task from the list?</source>
        <translation>リストからすべての変換タスクを削除しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this convert task from the list?</source>
        <translation>リストからこの変換タスクを削除しますか？</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>申し訳ありません。プログラムで内部エラーが発生しました。アプリを再起動してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
</context>
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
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
        <translation>ご注意：「完了後に自動シャットダウン」が有効です。ダウンロードが終わるとコンピューターは自動的にシャットダウンします。</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>The download service could not start, so nothing can be downloaded or converted right now.</source>
        <translation>ダウンロードサービスを起動できなかったため、現在ダウンロードや変換はできません。</translation>
    </message>
    <message>
        <source>There are active download tasks. Please confirm before exiting.</source>
        <translation>実行中のダウンロードがあります。終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
</TS>
