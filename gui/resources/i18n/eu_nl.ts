<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutPane</name>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Logo van Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version: %1 Build %2</source>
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
    <name>ConvertFinishedDelegate</name>
    <message>
        <source>Show in folder</source>
        <translation>In map tonen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedPage</name>
    <message>
        <source>You don&apos;t have any convert files yet.</source>
        <translation>Je hebt nog geen geconverteerde bestanden.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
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
        <translation>Geen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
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
            <numerusform>%n item, %1</numerusform>
            <numerusform>%n items, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConvertSettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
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
        <source>Audio Bitrate</source>
        <translation>Audiobitrate</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Samplefrequentie</translation>
    </message>
    <message>
        <source>Sample rate defines how many times per second a sound is sampled. For high-quality audio, we recommend either 44.1 kHz (CD Quality) or 48 kHz (DVD Quality)</source>
        <translation>De samplefrequentie bepaalt hoe vaak per seconde een geluid wordt gemeten. Voor audio van hoge kwaliteit raden we 44,1 kHz (cd-kwaliteit) of 48 kHz (dvd-kwaliteit) aan.</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>Volume aanpassen</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Opslaan in</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>ConvertingDelegate</name>
    <message>
        <source>Conversion failed</source>
        <translation>Conversie mislukt</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>Conversie-instellingen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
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
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Drop video files here</source>
        <translation>Zet videobestanden hier neer</translation>
    </message>
    <message>
        <source>Support various video formats, including mp4, m4v, mkv, avi, wmv, f4v, f4p, mov, and more.</source>
        <translation>Ondersteunt veel videoformaten, waaronder mp4, m4v, mkv, avi, wmv, f4v, f4p, mov en meer.</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Bestanden kiezen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Alles converteren</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Bezig</translation>
    </message>
</context>
<context>
    <name>CookieSignInDialog</name>
    <message>
        <source>yt-dlp was not found beside the program. Update the components in the settings, or import a cookies.txt file.</source>
        <translation>yt-dlp is niet gevonden naast het programma. Werk de onderdelen bij in de instellingen of importeer een cookies.txt-bestand.</translation>
    </message>
    <message>
        <source>%1 holds no %2 login. Sign in to %2 in %1 first, or import a cookies.txt file.</source>
        <translation>%1 bevat geen aanmelding bij %2. Meld u eerst in %1 aan bij %2 of importeer een cookies.txt-bestand.</translation>
    </message>
    <message>
        <source>The cookies could not be stored.</source>
        <translation>De cookies konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The cookies of %1 could not be read: %2</source>
        <translation>De cookies van %1 konden niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>%1 often keeps its cookies locked. Close it and try again, or import a cookies.txt file instead.</source>
        <translation>%1 vergrendelt zijn cookies vaak. Sluit de browser en probeer het opnieuw, of importeer in plaats daarvan een cookies.txt-bestand.</translation>
    </message>
    <message>
        <source>Line %1 of this file is not in the cookies.txt (Netscape) format.</source>
        <translation>Regel %1 van dit bestand is niet in de cookies.txt-indeling (Netscape).</translation>
    </message>
    <message>
        <source>This file holds no cookies.</source>
        <translation>Dit bestand bevat geen cookies.</translation>
    </message>
    <message>
        <source>This file holds no cookies of %1.</source>
        <translation>Dit bestand bevat geen cookies van %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Dit bestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Choose a cookies.txt file</source>
        <translation>Kies een cookies.txt-bestand</translation>
    </message>
    <message>
        <source>Sign in to %1</source>
        <translation>Aanmelden bij %1</translation>
    </message>
    <message>
        <source>This link needs your %1 login. Use the cookies of a browser in which you are signed in to %1, or import a cookies.txt file exported from it.</source>
        <translation>Voor deze link is uw aanmelding bij %1 nodig. Gebruik de cookies van een browser waarin u bij %1 bent aangemeld, of importeer een cookies.txt-bestand dat daaruit is geëxporteerd.</translation>
    </message>
    <message>
        <source>Use cookies from my browser</source>
        <translation>Cookies uit mijn browser gebruiken</translation>
    </message>
    <message>
        <source>No browser was found on this computer.</source>
        <translation>Er is geen browser op deze computer gevonden.</translation>
    </message>
    <message>
        <source>Import a cookies.txt file…</source>
        <translation>cookies.txt-bestand importeren…</translation>
    </message>
    <message>
        <source>Reading the cookies of %1…</source>
        <translation>De cookies van %1 worden gelezen…</translation>
    </message>
    <message>
        <source>Sign in in a window instead</source>
        <translation>In plaats daarvan aanmelden in een venster</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
    <name>DownloadRules</name>
    <message>
        <source>High Quality</source>
        <translation>Hoge kwaliteit</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Gemiddelde kwaliteit</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Lage kwaliteit</translation>
    </message>
    <message>
        <source>Lossless Quality</source>
        <translation>Verliesvrij</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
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
        <translation>Hoog 320 kbps</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>Gemiddeld 256 kbps</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>Laag 128 kbps</translation>
    </message>
    <message>
        <source>Audio.WAV</source>
        <translation>Audio · WAV</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>No video on this page</source>
        <translation>Geen video op deze pagina</translation>
    </message>
    <message>
        <source>The site needs a login</source>
        <translation>De site vraagt om in te loggen</translation>
    </message>
    <message>
        <source>The site did not answer in time</source>
        <translation>De site antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>This link is not supported</source>
        <translation>Deze link wordt niet ondersteund</translation>
    </message>
    <message>
        <source>This link could not be read</source>
        <translation>Deze link kon niet worden gelezen</translation>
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
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>Geef een geldige URL op. Voorbeeld van een geldige URL: </translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download mislukt</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Some links couldn&apos;t be parsed successfully. Please check and try again.</source>
        <translation>Sommige links konden niet worden geanalyseerd. Controleer ze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Er is een interne fout opgetreden. Start het programma opnieuw en probeer het nog eens.</translation>
    </message>
    <message>
        <source>Download path error, please reset!</source>
        <translation>Downloadmap onbruikbaar. Kies een andere map.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Bestand bestaat niet</translation>
    </message>
    <message>
        <source>The file you are trying to access is no longer available</source>
        <translation>Het bestand dat je wilt openen is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>Naam wijzigen mislukt</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>URL&apos;s plakken</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL download tasks?</source>
        <translation>Weet je zeker dat je ALLE downloads wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this download task from the list?</source>
        <translation>Weet je zeker dat je deze download uit de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear ALL items from the finished list?</source>
        <translation>Weet je zeker dat je ALLE items uit de lijst met voltooide downloads wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this item from the finished list?</source>
        <translation>Weet je zeker dat je dit item uit de lijst met voltooide downloads wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>DownloadingDelegate</name>
    <message>
        <source>ETA %1</source>
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Gepauzeerd %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Fout %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Beëindigen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Fout %1: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>er kan niet in de map worden geschreven</translation>
    </message>
    <message>
        <source>the site refused the download</source>
        <translation>de site weigerde de download</translation>
    </message>
    <message>
        <source>the site could not be reached</source>
        <translation>de site is niet bereikbaar</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Paste URLs (Cmd-V)</source>
        <translation>URL&apos;s plakken (Cmd-V)</translation>
    </message>
    <message>
        <source>Paste URLs (Ctrl+V)</source>
        <translation>URL&apos;s plakken (Ctrl+V)</translation>
    </message>
    <message>
        <source>Paste video URLs</source>
        <translation>Plak video-URL&apos;s</translation>
    </message>
    <message>
        <source>Easily download audio and video from a vast collection of over 10,000 websites.</source>
        <translation>Download eenvoudig audio en video van meer dan 10.000 websites.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Alles hervatten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n item, %1</numerusform>
            <numerusform>%n items, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FinishedDelegate</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>FinishedPage</name>
    <message>
        <source>You haven&apos;t downloaded any files yet.</source>
        <translation>Je hebt nog geen bestanden gedownload.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n item, %1</numerusform>
            <numerusform>%n items, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Use cookies from a browser or a file instead</source>
        <translation>In plaats daarvan cookies uit een browser of een bestand gebruiken</translation>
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
    <message>
        <source>Remove from list</source>
        <translation>Uit de lijst verwijderen</translation>
    </message>
</context>
<context>
    <name>MultiVideoDialog</name>
    <message>
        <source>video parse error</source>
        <translation>Sommige video&apos;s konden niet worden geanalyseerd</translation>
    </message>
    <message>
        <source>Download videos</source>
        <translation>Video&apos;s downloaden</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Geavanceerde opties</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Some videos may not be available in the quality you selected. In such cases, the videos will be downloaded in the closest available quality.</source>
        <translation>Sommige video&apos;s zijn mogelijk niet beschikbaar in de gekozen kwaliteit. Die worden dan in de dichtstbijzijnde beschikbare kwaliteit gedownload.</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>Originele ondertitels</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Size not known yet</source>
        <translation>Grootte nog niet bekend</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n size(s) not known yet</source>
        <translation>
            <numerusform>%1 en %n grootte nog niet bekend</numerusform>
            <numerusform>%1 en %n groottes nog niet bekend</numerusform>
        </translation>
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
    <name>PasteUrlDialog</name>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>Geef een geldige URL op. Voorbeeld van een geldige URL: </translation>
    </message>
    <message>
        <source>Exceeded maximum limit. Please paste up to 50 links at a time.</source>
        <translation>Limiet overschreden. Plak maximaal 50 links tegelijk.</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>URL&apos;s plakken</translation>
    </message>
    <message>
        <source>Paste URLs, one per line (maximum 50 URLs).</source>
        <translation>Plak de URL&apos;s, één per regel (maximaal 50).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analyseren…</translation>
    </message>
    <message numerus="yes">
        <source>%n link(s) could not be read:</source>
        <translation>
            <numerusform>%n link kon niet worden gelezen:</numerusform>
            <numerusform>%n links konden niet worden gelezen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Links that could not be read</source>
        <translation>Links die niet konden worden gelezen</translation>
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
        <translation>Nieuwe naam</translation>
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
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Opslaan in</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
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
    <name>ServiceRestartDialog</name>
    <message>
        <source>Background service</source>
        <translation>Achtergronddienst</translation>
    </message>
    <message>
        <source>The background service stopped and could not be started again. Its log ends with:</source>
        <translation>De achtergronddienst is gestopt en kon niet opnieuw worden gestart. Het logboek eindigt met:</translation>
    </message>
    <message>
        <source>The background service stopped. Restarting…</source>
        <translation>De achtergronddienst is gestopt. Opnieuw starten…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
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
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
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
        <source>Simultaneous video downloads:</source>
        <translation>Gelijktijdige videodownloads:</translation>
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
</context>
<context>
    <name>ShutdownCountdownDialog</name>
    <message>
        <source>Auto shutdown</source>
        <translation>Automatisch afsluiten</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s. Save your work in other programs, or cancel the shutdown.</source>
        <translation>
            <numerusform>Uw computer wordt over %n s afgesloten. Sla uw werk in andere programma&apos;s op of annuleer het afsluiten.</numerusform>
            <numerusform>Uw computer wordt over %n s afgesloten. Sla uw werk in andere programma&apos;s op of annuleer het afsluiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Shut down now</source>
        <translation>Nu afsluiten</translation>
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
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Geavanceerde opties</translation>
    </message>
    <message>
        <source>Get Video Thumbnail</source>
        <translation>Miniatuur ophalen</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>Originele ondertitels</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>No video track found in this video</source>
        <translation>Geen videospoor gevonden in deze video</translation>
    </message>
    <message>
        <source>No audio track found in this video</source>
        <translation>Geen audiospoor gevonden in deze video</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Opnieuw downloaden</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>In map tonen</translation>
    </message>
    <message>
        <source>Already downloaded on %1</source>
        <translation>Al gedownload op %1</translation>
    </message>
    <message>
        <source>This video offers no quality that can be downloaded</source>
        <translation>Deze video biedt geen kwaliteit die kan worden gedownload</translation>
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
    <name>TaskThumbnail</name>
    <message>
        <source>Play %1</source>
        <translation>%1 afspelen</translation>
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
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>file does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>convert fail</source>
        <translation>Conversie mislukt</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Naam wijzigen mislukt</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation>De map bestaat niet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL convert task from the list?</source>
        <translation>Weet je zeker dat je ALLE conversies uit de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this convert task from the list?</source>
        <translation>Weet je zeker dat je deze conversie uit de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Er is helaas een interne fout opgetreden. Start de app opnieuw en probeer het nog eens.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>no sound found: not a video or audio file</source>
        <translation>geen geluid gevonden: geen video- of audiobestand</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>geen leesbaar bestand</translation>
    </message>
    <message>
        <source>could not be added</source>
        <translation>kon niet worden toegevoegd</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added:</source>
        <translation>
            <numerusform>%n bestand kon niet worden toegevoegd:</numerusform>
            <numerusform>%n bestanden konden niet worden toegevoegd:</numerusform>
        </translation>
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
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Er is een interne fout opgetreden. Start het programma opnieuw en probeer het nog eens.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Automatisch afsluiten</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s.</source>
        <translation>
            <numerusform>Uw computer wordt over %n s afgesloten.</numerusform>
            <numerusform>Uw computer wordt over %n s afgesloten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Weergeven</translation>
    </message>
</context>
</TS>
