<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutPane</name>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Logo di Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version: %1 Build %2</source>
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
    <name>ConvertFinishedDelegate</name>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedPage</name>
    <message>
        <source>You don&apos;t have any convert files yet.</source>
        <translation>Non hai ancora file convertiti.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
</context>
<context>
    <name>ConvertRules</name>
    <message>
        <source>HQ 320 Kbps</source>
        <translation>HQ 320 kbps</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>MQ 256 kbps</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>LQ 128 kbps</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>48 KHz</source>
        <translation>48 kHz</translation>
    </message>
    <message>
        <source>44.1 KHz</source>
        <translation>44,1 kHz</translation>
    </message>
    <message>
        <source>32 KHz</source>
        <translation>32 kHz</translation>
    </message>
    <message>
        <source>22.05 KHz</source>
        <translation>22,05 kHz</translation>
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
            <numerusform>%n elemento, %1</numerusform>
            <numerusform>%n elementi, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConvertSettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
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
        <source>Audio Bitrate</source>
        <translation>Bitrate audio</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Sample rate defines how many times per second a sound is sampled. For high-quality audio, we recommend either 44.1 kHz (CD Quality) or 48 kHz (DVD Quality)</source>
        <translation>La frequenza di campionamento indica quante volte al secondo viene campionato un suono. Per un audio di alta qualità consigliamo 44,1 kHz (qualità CD) o 48 kHz (qualità DVD).</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>Regola volume</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ConvertingDelegate</name>
    <message>
        <source>Conversion failed</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>Impostazioni di conversione</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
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
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Drop video files here</source>
        <translation>Trascina qui i file video</translation>
    </message>
    <message>
        <source>Support various video formats, including mp4, m4v, mkv, avi, wmv, f4v, f4p, mov, and more.</source>
        <translation>Supporta molti formati video, tra cui mp4, m4v, mkv, avi, wmv, f4v, f4p, mov e altri.</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converti tutto</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Metti tutto in pausa</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
</context>
<context>
    <name>CookieSignInDialog</name>
    <message>
        <source>yt-dlp was not found beside the program. Update the components in the settings, or import a cookies.txt file.</source>
        <translation>yt-dlp non è stato trovato accanto al programma. Aggiorna i componenti nelle impostazioni oppure importa un file cookies.txt.</translation>
    </message>
    <message>
        <source>%1 holds no %2 login. Sign in to %2 in %1 first, or import a cookies.txt file.</source>
        <translation>%1 non contiene un accesso a %2. Accedi prima a %2 in %1 oppure importa un file cookies.txt.</translation>
    </message>
    <message>
        <source>The cookies could not be stored.</source>
        <translation>Impossibile salvare i cookie.</translation>
    </message>
    <message>
        <source>The cookies of %1 could not be read: %2</source>
        <translation>Impossibile leggere i cookie di %1: %2</translation>
    </message>
    <message>
        <source>%1 often keeps its cookies locked. Close it and try again, or import a cookies.txt file instead.</source>
        <translation>%1 spesso blocca i suoi cookie. Chiudilo e riprova, oppure importa invece un file cookies.txt.</translation>
    </message>
    <message>
        <source>Line %1 of this file is not in the cookies.txt (Netscape) format.</source>
        <translation>La riga %1 di questo file non è nel formato cookies.txt (Netscape).</translation>
    </message>
    <message>
        <source>This file holds no cookies.</source>
        <translation>Questo file non contiene cookie.</translation>
    </message>
    <message>
        <source>This file holds no cookies of %1.</source>
        <translation>Questo file non contiene cookie di %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Impossibile leggere questo file.</translation>
    </message>
    <message>
        <source>Choose a cookies.txt file</source>
        <translation>Scegli un file cookies.txt</translation>
    </message>
    <message>
        <source>Sign in to %1</source>
        <translation>Accedi a %1</translation>
    </message>
    <message>
        <source>This link needs your %1 login. Use the cookies of a browser in which you are signed in to %1, or import a cookies.txt file exported from it.</source>
        <translation>Questo link richiede il tuo accesso a %1. Usa i cookie di un browser in cui hai effettuato l&apos;accesso a %1 oppure importa un file cookies.txt esportato da esso.</translation>
    </message>
    <message>
        <source>Use cookies from my browser</source>
        <translation>Usa i cookie del mio browser</translation>
    </message>
    <message>
        <source>No browser was found on this computer.</source>
        <translation>Nessun browser trovato su questo computer.</translation>
    </message>
    <message>
        <source>Import a cookies.txt file…</source>
        <translation>Importa un file cookies.txt…</translation>
    </message>
    <message>
        <source>Reading the cookies of %1…</source>
        <translation>Lettura dei cookie di %1…</translation>
    </message>
    <message>
        <source>Sign in in a window instead</source>
        <translation>Accedi invece in una finestra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
    <name>DownloadRules</name>
    <message>
        <source>High Quality</source>
        <translation>Alta qualità</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Qualità media</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Bassa qualità</translation>
    </message>
    <message>
        <source>Lossless Quality</source>
        <translation>Senza perdita</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatica</translation>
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
        <translation>Audio · MP3</translation>
    </message>
    <message>
        <source>HQ 320 Kbps</source>
        <translation>Alta 320 kbps</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>Media 256 kbps</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>Bassa 128 kbps</translation>
    </message>
    <message>
        <source>Audio.WAV</source>
        <translation>Audio · WAV</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>No video on this page</source>
        <translation>Nessun video in questa pagina</translation>
    </message>
    <message>
        <source>The site needs a login</source>
        <translation>Il sito richiede l&apos;accesso</translation>
    </message>
    <message>
        <source>The site did not answer in time</source>
        <translation>Il sito non ha risposto in tempo</translation>
    </message>
    <message>
        <source>This link is not supported</source>
        <translation>Questo link non è supportato</translation>
    </message>
    <message>
        <source>This link could not be read</source>
        <translation>Impossibile leggere questo link</translation>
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
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>Inserisci un URL valido. Esempio di URL valido: </translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Some links couldn&apos;t be parsed successfully. Please check and try again.</source>
        <translation>Non è stato possibile analizzare alcuni link. Controllali e riprova.</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Si è verificato un errore interno. Riavvia l’applicazione e riprova.</translation>
    </message>
    <message>
        <source>Download path error, please reset!</source>
        <translation>Cartella di destinazione non valida. Scegline un’altra.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>The file you are trying to access is no longer available</source>
        <translation>Il file che stai cercando di aprire non è più disponibile.</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>Ridenominazione non riuscita</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL download tasks?</source>
        <translation>Vuoi davvero eliminare TUTTI i download?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this download task from the list?</source>
        <translation>Vuoi davvero eliminare questo download dall’elenco?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear ALL items from the finished list?</source>
        <translation>Vuoi davvero rimuovere TUTTI gli elementi dall’elenco dei completati?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this item from the finished list?</source>
        <translation>Vuoi davvero rimuovere questo elemento dall’elenco dei completati?</translation>
    </message>
</context>
<context>
    <name>DownloadingDelegate</name>
    <message>
        <source>ETA %1</source>
        <translation>Mancano %1</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>In pausa %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Errore %1: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>impossibile scrivere nella cartella</translation>
    </message>
    <message>
        <source>the site refused the download</source>
        <translation>il sito ha rifiutato il download</translation>
    </message>
    <message>
        <source>the site could not be reached</source>
        <translation>il sito non è raggiungibile</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Paste URLs (Cmd-V)</source>
        <translation>Incolla URL (Cmd-V)</translation>
    </message>
    <message>
        <source>Paste URLs (Ctrl+V)</source>
        <translation>Incolla URL (Ctrl+V)</translation>
    </message>
    <message>
        <source>Paste video URLs</source>
        <translation>Incolla gli URL dei video</translation>
    </message>
    <message>
        <source>Easily download audio and video from a vast collection of over 10,000 websites.</source>
        <translation>Scarica facilmente audio e video da oltre 10.000 siti web.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Riprendi tutto</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Metti tutto in pausa</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>In download</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n elemento, %1</numerusform>
            <numerusform>%n elementi, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FinishedDelegate</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>FinishedPage</name>
    <message>
        <source>You haven&apos;t downloaded any files yet.</source>
        <translation>Non hai ancora scaricato nessun file.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n elemento, %1</numerusform>
            <numerusform>%n elementi, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Use cookies from a browser or a file instead</source>
        <translation>Usa invece i cookie di un browser o di un file</translation>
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
    <message>
        <source>Remove from list</source>
        <translation>Rimuovi dall&apos;elenco</translation>
    </message>
</context>
<context>
    <name>MultiVideoDialog</name>
    <message>
        <source>video parse error</source>
        <translation>Non è stato possibile analizzare alcuni video</translation>
    </message>
    <message>
        <source>Download videos</source>
        <translation>Scarica video</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Some videos may not be available in the quality you selected. In such cases, the videos will be downloaded in the closest available quality.</source>
        <translation>Alcuni video potrebbero non essere disponibili nella qualità scelta. In tal caso verranno scaricati nella qualità disponibile più vicina.</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>Sottotitoli originali</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Size not known yet</source>
        <translation>Dimensione non ancora nota</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n size(s) not known yet</source>
        <translation>
            <numerusform>%1 e %n dimensione non ancora nota</numerusform>
            <numerusform>%1 e %n dimensioni non ancora note</numerusform>
        </translation>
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
    <name>PasteUrlDialog</name>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>Inserisci un URL valido. Esempio di URL valido: </translation>
    </message>
    <message>
        <source>Exceeded maximum limit. Please paste up to 50 links at a time.</source>
        <translation>Limite superato. Incolla al massimo 50 link alla volta.</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Paste URLs, one per line (maximum 50 URLs).</source>
        <translation>Incolla gli URL, uno per riga (massimo 50).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analisi in corso…</translation>
    </message>
    <message numerus="yes">
        <source>%n link(s) could not be read:</source>
        <translation>
            <numerusform>Impossibile leggere %n link:</numerusform>
            <numerusform>Impossibile leggere %n link:</numerusform>
        </translation>
    </message>
    <message>
        <source>Links that could not be read</source>
        <translation>Link che non è stato possibile leggere</translation>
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
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SaveToRow</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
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
    <name>ServiceRestartDialog</name>
    <message>
        <source>Background service</source>
        <translation>Servizio in background</translation>
    </message>
    <message>
        <source>The background service stopped and could not be started again. Its log ends with:</source>
        <translation>Il servizio in background si è arrestato e non è stato possibile riavviarlo. Il suo registro termina con:</translation>
    </message>
    <message>
        <source>The background service stopped. Restarting…</source>
        <translation>Il servizio in background si è arrestato. Riavvio in corso…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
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
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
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
        <source>Simultaneous video downloads:</source>
        <translation>Download video simultanei:</translation>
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
</context>
<context>
    <name>ShutdownCountdownDialog</name>
    <message>
        <source>Auto shutdown</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s. Save your work in other programs, or cancel the shutdown.</source>
        <translation>
            <numerusform>Il computer si spegnerà tra %n s. Salva il lavoro negli altri programmi o annulla lo spegnimento.</numerusform>
            <numerusform>Il computer si spegnerà tra %n s. Salva il lavoro negli altri programmi o annulla lo spegnimento.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Shut down now</source>
        <translation>Spegni ora</translation>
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
    <name>SingleVideoDialog</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio(MP3)</source>
        <translation>Audio (MP3)</translation>
    </message>
    <message>
        <source>Audio(WAV)</source>
        <translation>Audio (WAV)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>Get Video Thumbnail</source>
        <translation>Scarica miniatura</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>Sottotitoli originali</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>No video track found in this video</source>
        <translation>Nessuna traccia video trovata in questo video</translation>
    </message>
    <message>
        <source>No audio track found in this video</source>
        <translation>Nessuna traccia audio trovata in questo video</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Already downloaded on %1</source>
        <translation>Già scaricato il %1</translation>
    </message>
    <message>
        <source>This video offers no quality that can be downloaded</source>
        <translation>Questo video non offre alcuna qualità scaricabile</translation>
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
    <name>TaskThumbnail</name>
    <message>
        <source>Play %1</source>
        <translation>Riproduci %1</translation>
    </message>
</context>
<context>
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>file does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>convert fail</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Ridenominazione non riuscita</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation>La cartella non esiste</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL convert task from the list?</source>
        <translation>Eliminare TUTTE le conversioni dall’elenco?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this convert task from the list?</source>
        <translation>Eliminare questa conversione dall’elenco?</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Si è verificato un errore interno del programma. Riavvia l’applicazione e riprova.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>no sound found: not a video or audio file</source>
        <translation>nessun audio trovato: non è un file video o audio</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>non è un file leggibile</translation>
    </message>
    <message>
        <source>could not be added</source>
        <translation>non è stato possibile aggiungerlo</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added:</source>
        <translation>
            <numerusform>Non è stato possibile aggiungere %n file:</numerusform>
            <numerusform>Non è stato possibile aggiungere %n file:</numerusform>
        </translation>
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
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Si è verificato un errore interno. Riavvia l’applicazione e riprova.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s.</source>
        <translation>
            <numerusform>Il computer si spegnerà tra %n s.</numerusform>
            <numerusform>Il computer si spegnerà tra %n s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
</TS>
