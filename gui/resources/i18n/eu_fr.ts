<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <source>No downloads yet</source>
        <translation>Aucun téléchargement</translation>
    </message>
    <message>
        <source>Paste a video link to start downloading.</source>
        <translation>Collez un lien vidéo pour lancer le téléchargement.</translation>
    </message>
    <message>
        <source>Nothing finished yet</source>
        <translation>Rien de terminé</translation>
    </message>
    <message>
        <source>Finished downloads appear here.</source>
        <translation>Les téléchargements terminés apparaissent ici.</translation>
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
        <source>Simultaneous video downloads</source>
        <translation>Téléchargements simultanés</translation>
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
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Logo de Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version : %1 Build %2</source>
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
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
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
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>En conversion</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>No conversions yet</source>
        <translation>Aucune conversion</translation>
    </message>
    <message>
        <source>Add video files to convert them to MP3.</source>
        <translation>Ajoutez des fichiers vidéo pour les convertir en MP3.</translation>
    </message>
    <message>
        <source>Nothing finished yet</source>
        <translation>Rien de terminé</translation>
    </message>
    <message>
        <source>Finished conversions appear here.</source>
        <translation>Les conversions terminées apparaissent ici.</translation>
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
</context>
</TS>
