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
        <source>No conversions yet</source>
        <translation>変換はまだありません</translation>
    </message>
    <message>
        <source>Add video files to convert them to MP3.</source>
        <translation>動画ファイルを追加するとMP3に変換できます。</translation>
    </message>
    <message>
        <source>Nothing finished yet</source>
        <translation>完了した項目はまだありません</translation>
    </message>
    <message>
        <source>Finished conversions appear here.</source>
        <translation>完了した変換はここに表示されます。</translation>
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
