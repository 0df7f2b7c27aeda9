<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutPane</name>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Valdrin Video Downloader 로고</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version: %1 Build %2</source>
        <translation>버전: %1 빌드 %2</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>New Version Found: %1</source>
        <translation>새 버전 발견: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>현재 버전 %1을(를) 사용 중입니다. 최신 버전으로 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>축하합니다!</translation>
    </message>
    <message>
        <source>You have the latest version installed: %1</source>
        <translation>최신 버전이 설치되어 있습니다: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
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
        <translation>구성 요소 업데이트</translation>
    </message>
    <message>
        <source>Video Downloader needs to update some components. Once the update is complete, Video Downloader will restart. Please wait patiently.</source>
        <translation>Video Downloader에서 일부 구성 요소를 업데이트해야 합니다. 업데이트가 끝나면 Video Downloader가 다시 시작됩니다. 잠시만 기다려 주세요.</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>업데이트 진행률</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>나중에 다시 시작</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>지금 다시 시작</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedDelegate</name>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedPage</name>
    <message>
        <source>You don&apos;t have any convert files yet.</source>
        <translation>아직 변환된 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료됨</translation>
    </message>
</context>
<context>
    <name>ConvertRules</name>
    <message>
        <source>HQ 320 Kbps</source>
        <translation>HQ 320Kbps</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>MQ 256Kbps</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>LQ 128Kbps</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>48 KHz</source>
        <translation>48kHz</translation>
    </message>
    <message>
        <source>44.1 KHz</source>
        <translation>44.1kHz</translation>
    </message>
    <message>
        <source>32 KHz</source>
        <translation>32kHz</translation>
    </message>
    <message>
        <source>22.05 KHz</source>
        <translation>22.05kHz</translation>
    </message>
    <message>
        <source>16 KHz</source>
        <translation>16kHz</translation>
    </message>
    <message>
        <source>8 KHz</source>
        <translation>8kHz</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n개 항목, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConvertSettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Audio Bitrate</source>
        <translation>오디오 비트 전송률</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>샘플링 레이트</translation>
    </message>
    <message>
        <source>Sample rate defines how many times per second a sound is sampled. For high-quality audio, we recommend either 44.1 kHz (CD Quality) or 48 kHz (DVD Quality)</source>
        <translation>샘플링 레이트는 소리를 1초에 몇 번 샘플링할지 정합니다. 고품질 오디오에는 44.1kHz(CD 품질) 또는 48kHz(DVD 품질)를 권장합니다.</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>볼륨 조절</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ConvertingDelegate</name>
    <message>
        <source>Conversion failed</source>
        <translation>변환 실패</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>변환 설정</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Drop video files here</source>
        <translation>여기에 동영상 파일을 놓으세요</translation>
    </message>
    <message>
        <source>Support various video formats, including mp4, m4v, mkv, avi, wmv, f4v, f4p, mov, and more.</source>
        <translation>mp4, m4v, mkv, avi, wmv, f4v, f4p, mov 등 다양한 동영상 형식을 지원합니다.</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>모두 변환</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>모두 일시 정지</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
</context>
<context>
    <name>CookieSignInDialog</name>
    <message>
        <source>yt-dlp was not found beside the program. Update the components in the settings, or import a cookies.txt file.</source>
        <translation>프로그램 옆에서 yt-dlp를 찾을 수 없습니다. 설정에서 구성 요소를 업데이트하거나 cookies.txt 파일을 가져오세요.</translation>
    </message>
    <message>
        <source>%1 holds no %2 login. Sign in to %2 in %1 first, or import a cookies.txt file.</source>
        <translation>%1에 %2 로그인 정보가 없습니다. 먼저 %1에서 %2에 로그인하거나 cookies.txt 파일을 가져오세요.</translation>
    </message>
    <message>
        <source>The cookies could not be stored.</source>
        <translation>쿠키를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The cookies of %1 could not be read: %2</source>
        <translation>%1의 쿠키를 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 often keeps its cookies locked. Close it and try again, or import a cookies.txt file instead.</source>
        <translation>%1은(는) 쿠키를 잠가 두는 경우가 많습니다. 브라우저를 닫고 다시 시도하거나 대신 cookies.txt 파일을 가져오세요.</translation>
    </message>
    <message>
        <source>Line %1 of this file is not in the cookies.txt (Netscape) format.</source>
        <translation>이 파일의 %1번째 줄은 cookies.txt(Netscape) 형식이 아닙니다.</translation>
    </message>
    <message>
        <source>This file holds no cookies.</source>
        <translation>이 파일에는 쿠키가 없습니다.</translation>
    </message>
    <message>
        <source>This file holds no cookies of %1.</source>
        <translation>이 파일에는 %1의 쿠키가 없습니다.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>이 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose a cookies.txt file</source>
        <translation>cookies.txt 파일 선택</translation>
    </message>
    <message>
        <source>Sign in to %1</source>
        <translation>%1에 로그인</translation>
    </message>
    <message>
        <source>This link needs your %1 login. Use the cookies of a browser in which you are signed in to %1, or import a cookies.txt file exported from it.</source>
        <translation>이 링크에는 %1 로그인이 필요합니다. %1에 로그인된 브라우저의 쿠키를 사용하거나, 그 브라우저에서 내보낸 cookies.txt 파일을 가져오세요.</translation>
    </message>
    <message>
        <source>Use cookies from my browser</source>
        <translation>내 브라우저의 쿠키 사용</translation>
    </message>
    <message>
        <source>No browser was found on this computer.</source>
        <translation>이 컴퓨터에서 브라우저를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Import a cookies.txt file…</source>
        <translation>cookies.txt 파일 가져오기…</translation>
    </message>
    <message>
        <source>Reading the cookies of %1…</source>
        <translation>%1의 쿠키를 읽는 중…</translation>
    </message>
    <message>
        <source>Sign in in a window instead</source>
        <translation>대신 창에서 로그인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDialog</name>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DownloadRules</name>
    <message>
        <source>High Quality</source>
        <translation>고음질</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>중간 음질</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>저음질</translation>
    </message>
    <message>
        <source>Lossless Quality</source>
        <translation>무손실</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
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
        <translation>오디오 · MP3</translation>
    </message>
    <message>
        <source>HQ 320 Kbps</source>
        <translation>고음질 320 kbit/s</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>중간 256 kbit/s</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>저음질 128 kbit/s</translation>
    </message>
    <message>
        <source>Audio.WAV</source>
        <translation>오디오 · WAV</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>No video on this page</source>
        <translation>이 페이지에 동영상이 없습니다</translation>
    </message>
    <message>
        <source>The site needs a login</source>
        <translation>이 사이트는 로그인이 필요합니다</translation>
    </message>
    <message>
        <source>The site did not answer in time</source>
        <translation>사이트가 제시간에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>This link is not supported</source>
        <translation>지원되지 않는 링크입니다</translation>
    </message>
    <message>
        <source>This link could not be read</source>
        <translation>이 링크를 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>올바른 URL을 입력하세요. 올바른 URL의 예: </translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Some links couldn&apos;t be parsed successfully. Please check and try again.</source>
        <translation>일부 링크를 분석하지 못했습니다. 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>죄송합니다. 프로그램 내부 오류가 발생했습니다. 앱을 다시 시작한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Download path error, please reset!</source>
        <translation>다운로드 경로 오류입니다. 다시 설정하세요!</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>The file you are trying to access is no longer available</source>
        <translation>열려는 파일을 더 이상 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>이름 바꾸기 실패</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>URL 붙여넣기</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL download tasks?</source>
        <translation>모든 다운로드 작업을 삭제할까요?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this download task from the list?</source>
        <translation>이 다운로드 작업을 목록에서 삭제할까요?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear ALL items from the finished list?</source>
        <translation>완료 목록의 모든 항목을 지울까요?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this item from the finished list?</source>
        <translation>완료 목록에서 이 항목을 지울까요?</translation>
    </message>
</context>
<context>
    <name>DownloadingDelegate</name>
    <message>
        <source>ETA %1</source>
        <translation>남은 시간 %1</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>분석 중</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>일시 정지됨 %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>오류 %1: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the site refused the download</source>
        <translation>사이트가 다운로드를 거부했습니다</translation>
    </message>
    <message>
        <source>the site could not be reached</source>
        <translation>사이트에 연결할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Paste URLs (Cmd-V)</source>
        <translation>URL 붙여넣기(Cmd-V)</translation>
    </message>
    <message>
        <source>Paste URLs (Ctrl+V)</source>
        <translation>URL 붙여넣기(Ctrl+V)</translation>
    </message>
    <message>
        <source>Paste video URLs</source>
        <translation>동영상 URL 붙여넣기</translation>
    </message>
    <message>
        <source>Easily download audio and video from a vast collection of over 10,000 websites.</source>
        <translation>10,000개가 넘는 웹사이트에서 오디오와 동영상을 손쉽게 다운로드하세요.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>모두 다시 시작</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>모두 일시 정지</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n개 항목, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FinishedDelegate</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>FinishedPage</name>
    <message>
        <source>You haven&apos;t downloaded any files yet.</source>
        <translation>아직 다운로드한 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료됨</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n개 항목, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Use cookies from a browser or a file instead</source>
        <translation>대신 브라우저나 파일의 쿠키 사용</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Download service</source>
        <translation>다운로드 서비스</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>목록에서 제거</translation>
    </message>
</context>
<context>
    <name>MultiVideoDialog</name>
    <message>
        <source>video parse error</source>
        <translation>일부 동영상을 분석하지 못했습니다</translation>
    </message>
    <message>
        <source>Download videos</source>
        <translation>동영상 다운로드</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>재생 시간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1개 항목</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>고급 옵션</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Some videos may not be available in the quality you selected. In such cases, the videos will be downloaded in the closest available quality.</source>
        <translation>일부 동영상은 선택한 화질을 지원하지 않을 수 있습니다. 이 경우 가장 가까운 화질로 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>원본 자막</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Size not known yet</source>
        <translation>크기를 아직 알 수 없음</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n size(s) not known yet</source>
        <translation>
            <numerusform>%1, 그리고 %n개의 크기는 아직 알 수 없음</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>New Version Found: %1</source>
        <translation>새 버전 발견: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>현재 버전 %1을(를) 사용 중입니다. 최신 버전으로 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>Ignore this version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>PageBar</name>
    <message>
        <source>Downloader</source>
        <translation>다운로더</translation>
    </message>
    <message>
        <source>Video to MP3</source>
        <translation>동영상을 MP3로</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>올바른 URL을 입력하세요. 올바른 URL의 예: </translation>
    </message>
    <message>
        <source>Exceeded maximum limit. Please paste up to 50 links at a time.</source>
        <translation>최대 개수를 초과했습니다. 한 번에 최대 50개의 링크를 붙여 넣으세요.</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>URL 붙여넣기</translation>
    </message>
    <message>
        <source>Paste URLs, one per line (maximum 50 URLs).</source>
        <translation>URL을 한 줄에 하나씩 붙여 넣으세요(최대 50개).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>분석 중…</translation>
    </message>
    <message numerus="yes">
        <source>%n link(s) could not be read:</source>
        <translation>
            <numerusform>링크 %n개를 읽을 수 없습니다:</numerusform>
        </translation>
    </message>
    <message>
        <source>Links that could not be read</source>
        <translation>읽을 수 없었던 링크</translation>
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
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>RenameEditor</name>
    <message>
        <source>New name</source>
        <translation>새 이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>SaveToRow</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>ServerFailure</name>
    <message>
        <source>tovmar could not be started: %1</source>
        <translation>tovmar를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>tovmar ended with exit code %1 before it was ready.</source>
        <translation>tovmar가 준비되기 전에 종료 코드 %1(으)로 종료되었습니다.</translation>
    </message>
    <message>
        <source>tovmar stopped unexpectedly before it was ready.</source>
        <translation>tovmar가 준비되기 전에 예기치 않게 중지되었습니다.</translation>
    </message>
</context>
<context>
    <name>ServiceRestartDialog</name>
    <message>
        <source>Background service</source>
        <translation>백그라운드 서비스</translation>
    </message>
    <message>
        <source>The background service stopped and could not be started again. Its log ends with:</source>
        <translation>백그라운드 서비스가 중지되었으며 다시 시작할 수 없습니다. 로그의 마지막 내용:</translation>
    </message>
    <message>
        <source>The background service stopped. Restarting…</source>
        <translation>백그라운드 서비스가 중지되었습니다. 다시 시작하는 중…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템 설정</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Download Path:</source>
        <translation>다운로드 경로:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Simultaneous video downloads:</source>
        <translation>동시 동영상 다운로드:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>테마:</translation>
    </message>
    <message>
        <source>Resume unfinished tasks on startup.</source>
        <translation>시작할 때 완료되지 않은 작업 이어서 하기</translation>
    </message>
    <message>
        <source>Auto shutdown on completion.</source>
        <translation>완료되면 자동으로 시스템 종료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdownDialog</name>
    <message>
        <source>Auto shutdown</source>
        <translation>자동 종료</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s. Save your work in other programs, or cancel the shutdown.</source>
        <translation>
            <numerusform>%n초 후에 컴퓨터가 종료됩니다. 다른 프로그램에서 작업을 저장하거나 종료를 취소하세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Shut down now</source>
        <translation>지금 종료</translation>
    </message>
</context>
<context>
    <name>ShutdownIndicator</name>
    <message>
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>참고: &quot;완료 후 자동 종료&quot;가 켜져 있습니다. 다운로드가 끝나면 컴퓨터가 자동으로 종료됩니다.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>자동 종료</translation>
    </message>
</context>
<context>
    <name>SingleVideoDialog</name>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Audio(MP3)</source>
        <translation>오디오(MP3)</translation>
    </message>
    <message>
        <source>Audio(WAV)</source>
        <translation>오디오(WAV)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>재생 시간</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>고급 옵션</translation>
    </message>
    <message>
        <source>Get Video Thumbnail</source>
        <translation>썸네일 받기</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>원본 자막</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>No video track found in this video</source>
        <translation>이 동영상에서 영상 트랙을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>No audio track found in this video</source>
        <translation>이 동영상에서 오디오 트랙을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>다시 다운로드</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Already downloaded on %1</source>
        <translation>%1에 이미 다운로드함</translation>
    </message>
    <message>
        <source>This video offers no quality that can be downloaded</source>
        <translation>이 동영상에는 다운로드할 수 있는 화질이 없습니다</translation>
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
        <translation>Valdrin Video Downloader 로고</translation>
    </message>
    <message>
        <source>Effortlessly download videos and audio for offline enjoyment</source>
        <translation>동영상과 오디오를 손쉽게 내려받아 오프라인으로 즐기세요</translation>
    </message>
</context>
<context>
    <name>TaskThumbnail</name>
    <message>
        <source>Play %1</source>
        <translation>%1 재생</translation>
    </message>
</context>
<context>
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>변환 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>file does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>convert fail</source>
        <translation>변환 실패</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>이름 바꾸기 실패</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation>폴더가 없습니다</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL convert task from the list?</source>
        <translation>목록에서 모든 변환 작업을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this convert task from the list?</source>
        <translation>목록에서 이 변환 작업을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>죄송합니다. 프로그램에 내부 오류가 발생했습니다. 앱을 다시 시작한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>no sound found: not a video or audio file</source>
        <translation>소리를 찾을 수 없음: 동영상 또는 오디오 파일이 아닙니다</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>읽을 수 있는 파일이 아닙니다</translation>
    </message>
    <message>
        <source>could not be added</source>
        <translation>추가할 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added:</source>
        <translation>
            <numerusform>파일 %n개를 추가할 수 없습니다:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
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
        <translation>참고: &quot;완료 후 자동 종료&quot;가 켜져 있습니다. 다운로드가 끝나면 컴퓨터가 자동으로 종료됩니다.</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>The download service could not start, so nothing can be downloaded or converted right now.</source>
        <translation>다운로드 서비스를 시작할 수 없어 지금은 다운로드나 변환을 할 수 없습니다.</translation>
    </message>
    <message>
        <source>There are active download tasks. Please confirm before exiting.</source>
        <translation>진행 중인 다운로드가 있습니다. 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>로드 중</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>죄송합니다. 프로그램 내부 오류가 발생했습니다. 앱을 다시 시작한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>자동 종료</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s.</source>
        <translation>
            <numerusform>%n초 후에 컴퓨터가 종료됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
</context>
</TS>
