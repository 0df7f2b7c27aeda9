<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Onderdelen bijwerken</translation>
    </message>
    <message>
        <source>Video Downloader needs to update some components. Once the update is complete, Video Downloader will restart. Please wait patiently.</source>
        <translation>Video Downloader moet enkele onderdelen bijwerken. Zodra dat klaar is, start Video Downloader opnieuw. Even geduld, alstublieft.</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Voortgang van de update</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Later herstarten</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu herstarten</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDialog</name>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>Weet je zeker dat je dit wilt verwijderen?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <source>Downloading</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Nog geen downloads</translation>
    </message>
    <message>
        <source>Paste a video link to start downloading.</source>
        <translation>Plak een videolink om het downloaden te starten.</translation>
    </message>
    <message>
        <source>Nothing finished yet</source>
        <translation>Nog niets voltooid</translation>
    </message>
    <message>
        <source>Finished downloads appear here.</source>
        <translation>Voltooide downloads verschijnen hier.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Download service</source>
        <translation>Downloaddienst</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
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
        <translation>Nieuwe versie gevonden: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>U gebruikt nu versie %1. Wilt u bijwerken naar de nieuwste versie?</translation>
    </message>
    <message>
        <source>Ignore this version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>PageBar</name>
    <message>
        <source>Downloader</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Video to MP3</source>
        <translation>Video naar MP3</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Hulpmiddelen</translation>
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
        <translation>tovmar kon niet worden gestart: %1</translation>
    </message>
    <message>
        <source>tovmar ended with exit code %1 before it was ready.</source>
        <translation>tovmar stopte met afsluitcode %1 voordat het gereed was.</translation>
    </message>
    <message>
        <source>tovmar stopped unexpectedly before it was ready.</source>
        <translation>tovmar stopte onverwacht voordat het gereed was.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Download Path:</source>
        <translation>Downloadmap:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Simultaneous video downloads</source>
        <translation>Gelijktijdige videodownloads</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Resume unfinished tasks on startup.</source>
        <translation>Onvoltooide taken hervatten bij het opstarten.</translation>
    </message>
    <message>
        <source>Auto shutdown on completion.</source>
        <translation>Automatisch afsluiten na voltooiing.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Logo van Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version : %1 Build %2</source>
        <translation>Versie: %1 build %2</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>New Version Found: %1</source>
        <translation>Nieuwe versie gevonden: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>U gebruikt nu versie %1. Wilt u bijwerken naar de nieuwste versie?</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>You have the latest version installed: %1</source>
        <translation>U hebt de nieuwste versie: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Nu bijwerken</translation>
    </message>
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>ShutdownIndicator</name>
    <message>
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>Let op: &quot;Automatisch afsluiten na voltooiing&quot; staat aan. Je computer wordt na het downloaden automatisch afgesloten.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Auto uitschakelen</translation>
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
        <translation>Logo van Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Effortlessly download videos and audio for offline enjoyment</source>
        <translation>Download moeiteloos video’s en audio om offline te genieten</translation>
    </message>
</context>
<context>
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>No conversions yet</source>
        <translation>Nog geen conversies</translation>
    </message>
    <message>
        <source>Add video files to convert them to MP3.</source>
        <translation>Voeg videobestanden toe om ze naar MP3 te converteren.</translation>
    </message>
    <message>
        <source>Nothing finished yet</source>
        <translation>Nog niets voltooid</translation>
    </message>
    <message>
        <source>Finished conversions appear here.</source>
        <translation>Voltooide conversies verschijnen hier.</translation>
    </message>
</context>
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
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
        <translation>Let op: &quot;Automatisch afsluiten na voltooiing&quot; staat aan. Je computer wordt na het downloaden automatisch afgesloten.</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>The download service could not start, so nothing can be downloaded or converted right now.</source>
        <translation>De downloaddienst kon niet starten. Downloaden en converteren is nu niet mogelijk.</translation>
    </message>
    <message>
        <source>There are active download tasks. Please confirm before exiting.</source>
        <translation>Er lopen nog downloads. Weet je zeker dat je wilt afsluiten?</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
</context>
</TS>
