<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Aggiorna componenti</translation>
    </message>
    <message>
        <source>Video Downloader needs to update some components. Once the update is complete, Video Downloader will restart. Please wait patiently.</source>
        <translation>Video Downloader deve aggiornare alcuni componenti. Al termine dell&apos;aggiornamento, Video Downloader verrà riavviato. Attendi qualche istante.</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Avanzamento dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Riavvia più tardi</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDialog</name>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>Eliminare davvero questo elemento?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <source>Downloading</source>
        <translation>In download</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation>Nessun download</translation>
    </message>
    <message>
        <source>Paste a video link to start downloading.</source>
        <translation>Incolla il link di un video per avviare il download.</translation>
    </message>
    <message>
        <source>Nothing finished yet</source>
        <translation>Ancora niente di completato</translation>
    </message>
    <message>
        <source>Finished downloads appear here.</source>
        <translation>I download completati compaiono qui.</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Download service</source>
        <translation>Servizio di download</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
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
        <translation>Nuova versione disponibile: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>Stai usando la versione %1. Vuoi passare alla versione più recente?</translation>
    </message>
    <message>
        <source>Ignore this version</source>
        <translation>Ignora questa versione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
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
        <translation>Video in MP3</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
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
        <translation>Impossibile avviare tovmar: %1</translation>
    </message>
    <message>
        <source>tovmar ended with exit code %1 before it was ready.</source>
        <translation>tovmar è terminato con il codice %1 prima di essere pronto.</translation>
    </message>
    <message>
        <source>tovmar stopped unexpectedly before it was ready.</source>
        <translation>tovmar si è interrotto inaspettatamente prima di essere pronto.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Download Path:</source>
        <translation>Cartella di download:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Simultaneous video downloads</source>
        <translation>Download video simultanei</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Resume unfinished tasks on startup.</source>
        <translation>Riprendi le attività incomplete all&apos;avvio.</translation>
    </message>
    <message>
        <source>Auto shutdown on completion.</source>
        <translation>Spegni automaticamente al termine.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Logo di Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version : %1 Build %2</source>
        <translation>Versione: %1 build %2</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>New Version Found: %1</source>
        <translation>Nuova versione disponibile: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>Stai usando la versione %1. Vuoi passare alla versione più recente?</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
    </message>
    <message>
        <source>You have the latest version installed: %1</source>
        <translation>Hai già l&apos;ultima versione: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>ShutdownIndicator</name>
    <message>
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>Nota: «Spegni al termine» è attivo. Il computer si spegnerà automaticamente al termine del download.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Spegnimento auto</translation>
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
        <translation>Logo di Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Effortlessly download videos and audio for offline enjoyment</source>
        <translation>Scarica video e audio senza fatica e goditeli offline</translation>
    </message>
</context>
<context>
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>In conversione</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completate</translation>
    </message>
    <message>
        <source>No conversions yet</source>
        <translation>Nessuna conversione</translation>
    </message>
    <message>
        <source>Add video files to convert them to MP3.</source>
        <translation>Aggiungi file video per convertirli in MP3.</translation>
    </message>
    <message>
        <source>Nothing finished yet</source>
        <translation>Ancora niente di completato</translation>
    </message>
    <message>
        <source>Finished conversions appear here.</source>
        <translation>Le conversioni completate compaiono qui.</translation>
    </message>
</context>
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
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
        <translation>Nota: «Spegni al termine» è attivo. Il computer si spegnerà automaticamente al termine del download.</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>The download service could not start, so nothing can be downloaded or converted right now.</source>
        <translation>Impossibile avviare il servizio di download: al momento non è possibile scaricare né convertire.</translation>
    </message>
    <message>
        <source>There are active download tasks. Please confirm before exiting.</source>
        <translation>Ci sono download in corso. Confermi di voler uscire?</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
</TS>
