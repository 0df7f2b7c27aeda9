<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutPane</name>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Logo de Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version: %1 Build %2</source>
        <translation>Version : %1 build %2</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>New Version Found: %1</source>
        <translation>Nouvelle version disponible : %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>Vous utilisez actuellement la version %1. Voulez-vous passer à la dernière version ?</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>You have the latest version installed: %1</source>
        <translation>Vous avez déjà la dernière version : %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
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
        <translation>Mise à jour des composants</translation>
    </message>
    <message>
        <source>Video Downloader needs to update some components. Once the update is complete, Video Downloader will restart. Please wait patiently.</source>
        <translation>Video Downloader doit mettre à jour certains composants. Une fois la mise à jour terminée, Video Downloader redémarrera. Merci de patienter.</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progression de la mise à jour</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Redémarrer plus tard</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedDelegate</name>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedPage</name>
    <message>
        <source>You don&apos;t have any convert files yet.</source>
        <translation>Vous n’avez encore aucun fichier converti.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminés</translation>
    </message>
</context>
<context>
    <name>ConvertRules</name>
    <message>
        <source>HQ 320 Kbps</source>
        <translation>HQ 320 kb/s</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>MQ 256 kb/s</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>LQ 128 kb/s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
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
            <numerusform>%n élément, %1</numerusform>
            <numerusform>%n éléments, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConvertSettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Audio Bitrate</source>
        <translation>Débit audio</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>Sample rate defines how many times per second a sound is sampled. For high-quality audio, we recommend either 44.1 kHz (CD Quality) or 48 kHz (DVD Quality)</source>
        <translation>La fréquence d’échantillonnage indique combien de fois par seconde un son est mesuré. Pour un son de qualité, nous recommandons 44,1 kHz (qualité CD) ou 48 kHz (qualité DVD).</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>Régler le volume</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ConvertingDelegate</name>
    <message>
        <source>Conversion failed</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>Paramètres de conversion</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Drop video files here</source>
        <translation>Déposez des vidéos ici</translation>
    </message>
    <message>
        <source>Support various video formats, including mp4, m4v, mkv, avi, wmv, f4v, f4p, mov, and more.</source>
        <translation>Prend en charge de nombreux formats vidéo : mp4, m4v, mkv, avi, wmv, f4v, f4p, mov et d’autres.</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout suspendre</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
</context>
<context>
    <name>CookieSignInDialog</name>
    <message>
        <source>yt-dlp was not found beside the program. Update the components in the settings, or import a cookies.txt file.</source>
        <translation>yt-dlp est introuvable à côté du programme. Mettez à jour les composants dans les paramètres, ou importez un fichier cookies.txt.</translation>
    </message>
    <message>
        <source>%1 holds no %2 login. Sign in to %2 in %1 first, or import a cookies.txt file.</source>
        <translation>%1 ne contient aucune connexion à %2. Connectez-vous d&apos;abord à %2 dans %1, ou importez un fichier cookies.txt.</translation>
    </message>
    <message>
        <source>The cookies could not be stored.</source>
        <translation>Les cookies n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The cookies of %1 could not be read: %2</source>
        <translation>Les cookies de %1 n&apos;ont pas pu être lus : %2</translation>
    </message>
    <message>
        <source>%1 often keeps its cookies locked. Close it and try again, or import a cookies.txt file instead.</source>
        <translation>%1 verrouille souvent ses cookies. Fermez-le et réessayez, ou importez plutôt un fichier cookies.txt.</translation>
    </message>
    <message>
        <source>Line %1 of this file is not in the cookies.txt (Netscape) format.</source>
        <translation>La ligne %1 de ce fichier n&apos;est pas au format cookies.txt (Netscape).</translation>
    </message>
    <message>
        <source>This file holds no cookies.</source>
        <translation>Ce fichier ne contient aucun cookie.</translation>
    </message>
    <message>
        <source>This file holds no cookies of %1.</source>
        <translation>Ce fichier ne contient aucun cookie de %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Ce fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Choose a cookies.txt file</source>
        <translation>Choisir un fichier cookies.txt</translation>
    </message>
    <message>
        <source>Sign in to %1</source>
        <translation>Se connecter à %1</translation>
    </message>
    <message>
        <source>This link needs your %1 login. Use the cookies of a browser in which you are signed in to %1, or import a cookies.txt file exported from it.</source>
        <translation>Ce lien nécessite votre connexion à %1. Utilisez les cookies d&apos;un navigateur dans lequel vous êtes connecté à %1, ou importez un fichier cookies.txt exporté depuis celui-ci.</translation>
    </message>
    <message>
        <source>Use cookies from my browser</source>
        <translation>Utiliser les cookies de mon navigateur</translation>
    </message>
    <message>
        <source>No browser was found on this computer.</source>
        <translation>Aucun navigateur n&apos;a été trouvé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Import a cookies.txt file…</source>
        <translation>Importer un fichier cookies.txt…</translation>
    </message>
    <message>
        <source>Reading the cookies of %1…</source>
        <translation>Lecture des cookies de %1…</translation>
    </message>
    <message>
        <source>Sign in in a window instead</source>
        <translation>Se connecter plutôt dans une fenêtre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDialog</name>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DownloadRules</name>
    <message>
        <source>High Quality</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Qualité moyenne</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Qualité basse</translation>
    </message>
    <message>
        <source>Lossless Quality</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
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
        <translation>Haute 320 kbit/s</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>Moyenne 256 kbit/s</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>Basse 128 kbit/s</translation>
    </message>
    <message>
        <source>Audio.WAV</source>
        <translation>Audio · WAV</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>No video on this page</source>
        <translation>Aucune vidéo sur cette page</translation>
    </message>
    <message>
        <source>The site needs a login</source>
        <translation>Le site demande une connexion</translation>
    </message>
    <message>
        <source>The site did not answer in time</source>
        <translation>Le site n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>This link is not supported</source>
        <translation>Ce lien n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>This link could not be read</source>
        <translation>Ce lien n&apos;a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminés</translation>
    </message>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>Veuillez saisir une URL valide. Exemple d’URL valide : </translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Some links couldn&apos;t be parsed successfully. Please check and try again.</source>
        <translation>Certains liens n’ont pas pu être analysés. Vérifiez-les et réessayez.</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Désolé, une erreur interne s’est produite. Redémarrez l’application et réessayez.</translation>
    </message>
    <message>
        <source>Download path error, please reset!</source>
        <translation>Dossier de destination inutilisable, choisissez-en un autre.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message>
        <source>The file you are trying to access is no longer available</source>
        <translation>Le fichier demandé n’est plus disponible.</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>Coller des URL</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL download tasks?</source>
        <translation>Voulez-vous vraiment supprimer TOUS les téléchargements ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this download task from the list?</source>
        <translation>Voulez-vous vraiment retirer ce téléchargement de la liste ?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear ALL items from the finished list?</source>
        <translation>Voulez-vous vraiment retirer TOUS les éléments de la liste des terminés ?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this item from the finished list?</source>
        <translation>Voulez-vous vraiment retirer cet élément de la liste des terminés ?</translation>
    </message>
</context>
<context>
    <name>DownloadingDelegate</name>
    <message>
        <source>ETA %1</source>
        <translation>Reste %1</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>En pause %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Erreur %1 : %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>impossible d’écrire dans le dossier</translation>
    </message>
    <message>
        <source>the site refused the download</source>
        <translation>le site a refusé le téléchargement</translation>
    </message>
    <message>
        <source>the site could not be reached</source>
        <translation>le site est injoignable</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Paste URLs (Cmd-V)</source>
        <translation>Coller des URL (Cmd-V)</translation>
    </message>
    <message>
        <source>Paste URLs (Ctrl+V)</source>
        <translation>Coller des URL (Ctrl+V)</translation>
    </message>
    <message>
        <source>Paste video URLs</source>
        <translation>Collez des URL de vidéos</translation>
    </message>
    <message>
        <source>Easily download audio and video from a vast collection of over 10,000 websites.</source>
        <translation>Téléchargez facilement l’audio et la vidéo de plus de 10 000 sites web.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Tout reprendre</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n élément, %1</numerusform>
            <numerusform>%n éléments, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FinishedDelegate</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>FinishedPage</name>
    <message>
        <source>You haven&apos;t downloaded any files yet.</source>
        <translation>Vous n’avez encore téléchargé aucun fichier.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminés</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n élément, %1</numerusform>
            <numerusform>%n éléments, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Use cookies from a browser or a file instead</source>
        <translation>Utiliser plutôt les cookies d&apos;un navigateur ou d&apos;un fichier</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Download service</source>
        <translation>Service de téléchargement</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
</context>
<context>
    <name>MultiVideoDialog</name>
    <message>
        <source>video parse error</source>
        <translation>Certaines vidéos n’ont pas pu être analysées</translation>
    </message>
    <message>
        <source>Download videos</source>
        <translation>Télécharger les vidéos</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Some videos may not be available in the quality you selected. In such cases, the videos will be downloaded in the closest available quality.</source>
        <translation>Certaines vidéos peuvent ne pas exister dans la qualité choisie. Elles seront alors téléchargées dans la qualité disponible la plus proche.</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>Sous-titres d’origine</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Size not known yet</source>
        <translation>Taille pas encore connue</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n size(s) not known yet</source>
        <translation>
            <numerusform>%1 et %n taille pas encore connue</numerusform>
            <numerusform>%1 et %n tailles pas encore connues</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>New Version Found: %1</source>
        <translation>Nouvelle version disponible : %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>Vous utilisez actuellement la version %1. Voulez-vous passer à la dernière version ?</translation>
    </message>
    <message>
        <source>Ignore this version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>PageBar</name>
    <message>
        <source>Downloader</source>
        <translation>Téléchargeur</translation>
    </message>
    <message>
        <source>Video to MP3</source>
        <translation>Vidéo en MP3</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>Veuillez saisir une URL valide. Exemple d’URL valide : </translation>
    </message>
    <message>
        <source>Exceeded maximum limit. Please paste up to 50 links at a time.</source>
        <translation>Limite dépassée. Collez au maximum 50 liens à la fois.</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>Coller des URL</translation>
    </message>
    <message>
        <source>Paste URLs, one per line (maximum 50 URLs).</source>
        <translation>Collez les URL, une par ligne (50 au maximum).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message numerus="yes">
        <source>%n link(s) could not be read:</source>
        <translation>
            <numerusform>%n lien n&apos;a pas pu être lu :</numerusform>
            <numerusform>%n liens n&apos;ont pas pu être lus :</numerusform>
        </translation>
    </message>
    <message>
        <source>Links that could not be read</source>
        <translation>Liens qui n&apos;ont pas pu être lus</translation>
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
        <translation>Nouveau nom</translation>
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
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>ServerFailure</name>
    <message>
        <source>tovmar could not be started: %1</source>
        <translation>Impossible de démarrer tovmar : %1</translation>
    </message>
    <message>
        <source>tovmar ended with exit code %1 before it was ready.</source>
        <translation>tovmar s’est arrêté avec le code %1 avant d’être prêt.</translation>
    </message>
    <message>
        <source>tovmar stopped unexpectedly before it was ready.</source>
        <translation>tovmar s’est arrêté de façon inattendue avant d’être prêt.</translation>
    </message>
</context>
<context>
    <name>ServiceRestartDialog</name>
    <message>
        <source>Background service</source>
        <translation>Service d’arrière-plan</translation>
    </message>
    <message>
        <source>The background service stopped and could not be started again. Its log ends with:</source>
        <translation>Le service d’arrière-plan s’est arrêté et n’a pas pu être redémarré. Son journal se termine par :</translation>
    </message>
    <message>
        <source>The background service stopped. Restarting…</source>
        <translation>Le service d’arrière-plan s’est arrêté. Redémarrage…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Download Path:</source>
        <translation>Dossier de téléchargement :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Simultaneous video downloads:</source>
        <translation>Téléchargements simultanés :</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>Resume unfinished tasks on startup.</source>
        <translation>Reprendre les tâches inachevées au démarrage.</translation>
    </message>
    <message>
        <source>Auto shutdown on completion.</source>
        <translation>Arrêter l&apos;ordinateur une fois terminé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdownDialog</name>
    <message>
        <source>Auto shutdown</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s. Save your work in other programs, or cancel the shutdown.</source>
        <translation>
            <numerusform>Votre ordinateur s’éteindra dans %n s. Enregistrez votre travail dans les autres programmes ou annulez l’arrêt.</numerusform>
            <numerusform>Votre ordinateur s’éteindra dans %n s. Enregistrez votre travail dans les autres programmes ou annulez l’arrêt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Shut down now</source>
        <translation>Éteindre maintenant</translation>
    </message>
</context>
<context>
    <name>ShutdownIndicator</name>
    <message>
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>Remarque : « Arrêt automatique à la fin » est activé. Votre ordinateur s’éteindra automatiquement une fois le téléchargement terminé.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Arrêt auto</translation>
    </message>
</context>
<context>
    <name>SingleVideoDialog</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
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
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Get Video Thumbnail</source>
        <translation>Récupérer la miniature</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>Sous-titres d’origine</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>No video track found in this video</source>
        <translation>Aucune piste vidéo trouvée dans cette vidéo</translation>
    </message>
    <message>
        <source>No audio track found in this video</source>
        <translation>Aucune piste audio trouvée dans cette vidéo</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Already downloaded on %1</source>
        <translation>Déjà téléchargé le %1</translation>
    </message>
    <message>
        <source>This video offers no quality that can be downloaded</source>
        <translation>Cette vidéo ne propose aucune qualité téléchargeable</translation>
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
        <translation>Logo de Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Effortlessly download videos and audio for offline enjoyment</source>
        <translation>Téléchargez vidéos et audio en toute simplicité pour en profiter hors ligne</translation>
    </message>
</context>
<context>
    <name>TaskThumbnail</name>
    <message>
        <source>Play %1</source>
        <translation>Lire %1</translation>
    </message>
</context>
<context>
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminés</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>file does not exist</source>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message>
        <source>convert fail</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation>Le dossier n’existe pas</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL convert task from the list?</source>
        <translation>Voulez-vous vraiment supprimer TOUTES les conversions de la liste ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this convert task from the list?</source>
        <translation>Voulez-vous vraiment supprimer cette conversion de la liste ?</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Désolé, une erreur interne s’est produite. Veuillez redémarrer l’application et réessayer.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>no sound found: not a video or audio file</source>
        <translation>aucun son trouvé : ce n’est pas un fichier vidéo ou audio</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>ce fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>could not be added</source>
        <translation>n’a pas pu être ajouté</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added:</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être ajouté :</numerusform>
            <numerusform>%n fichiers n’ont pas pu être ajoutés :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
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
        <translation>Remarque : « Arrêt automatique à la fin » est activé. Votre ordinateur s’éteindra automatiquement une fois le téléchargement terminé.</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>The download service could not start, so nothing can be downloaded or converted right now.</source>
        <translation>Le service de téléchargement n’a pas pu démarrer : impossible de télécharger ou de convertir pour le moment.</translation>
    </message>
    <message>
        <source>There are active download tasks. Please confirm before exiting.</source>
        <translation>Des téléchargements sont en cours. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Désolé, une erreur interne s’est produite. Redémarrez l’application et réessayez.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s.</source>
        <translation>
            <numerusform>Votre ordinateur s’éteindra dans %n s.</numerusform>
            <numerusform>Votre ordinateur s’éteindra dans %n s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
</TS>
