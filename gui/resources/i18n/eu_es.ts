<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutPane</name>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Logotipo de Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version: %1 Build %2</source>
        <translation>Versión: %1 compilación %2</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>New Version Found: %1</source>
        <translation>Nueva versión disponible: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>Estás usando la versión %1. ¿Quieres actualizar a la versión más reciente?</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You have the latest version installed: %1</source>
        <translation>Ya tienes la versión más reciente: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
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
        <translation>Actualizar componentes</translation>
    </message>
    <message>
        <source>Video Downloader needs to update some components. Once the update is complete, Video Downloader will restart. Please wait patiently.</source>
        <translation>Video Downloader necesita actualizar algunos componentes. Cuando termine la actualización, Video Downloader se reiniciará. Espera un momento, por favor.</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progreso de la actualización</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Reiniciar más tarde</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedDelegate</name>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedPage</name>
    <message>
        <source>You don&apos;t have any convert files yet.</source>
        <translation>Todavía no tienes archivos convertidos.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizados</translation>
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
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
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
            <numerusform>%n elementos, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConvertSettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Audio Bitrate</source>
        <translation>Tasa de bits de audio</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Sample rate defines how many times per second a sound is sampled. For high-quality audio, we recommend either 44.1 kHz (CD Quality) or 48 kHz (DVD Quality)</source>
        <translation>La frecuencia de muestreo indica cuántas veces por segundo se muestrea un sonido. Para audio de alta calidad, recomendamos 44,1 kHz (calidad de CD) o 48 kHz (calidad de DVD).</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>Ajustar volumen</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ConvertingDelegate</name>
    <message>
        <source>Conversion failed</source>
        <translation>Error en la conversión</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>Ajustes de conversión</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Suelta aquí los archivos de vídeo</translation>
    </message>
    <message>
        <source>Support various video formats, including mp4, m4v, mkv, avi, wmv, f4v, f4p, mov, and more.</source>
        <translation>Admite numerosos formatos de vídeo, como mp4, m4v, mkv, avi, wmv, f4v, f4p, mov y más.</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Elegir archivos</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
</context>
<context>
    <name>CookieSignInDialog</name>
    <message>
        <source>yt-dlp was not found beside the program. Update the components in the settings, or import a cookies.txt file.</source>
        <translation>No se encontró yt-dlp junto al programa. Actualice los componentes en la configuración o importe un archivo cookies.txt.</translation>
    </message>
    <message>
        <source>%1 holds no %2 login. Sign in to %2 in %1 first, or import a cookies.txt file.</source>
        <translation>%1 no tiene ninguna sesión de %2. Inicie sesión en %2 desde %1 primero o importe un archivo cookies.txt.</translation>
    </message>
    <message>
        <source>The cookies could not be stored.</source>
        <translation>No se pudieron guardar las cookies.</translation>
    </message>
    <message>
        <source>The cookies of %1 could not be read: %2</source>
        <translation>No se pudieron leer las cookies de %1: %2</translation>
    </message>
    <message>
        <source>%1 often keeps its cookies locked. Close it and try again, or import a cookies.txt file instead.</source>
        <translation>%1 suele bloquear sus cookies. Ciérrelo y vuelva a intentarlo, o importe un archivo cookies.txt en su lugar.</translation>
    </message>
    <message>
        <source>Line %1 of this file is not in the cookies.txt (Netscape) format.</source>
        <translation>La línea %1 de este archivo no tiene el formato cookies.txt (Netscape).</translation>
    </message>
    <message>
        <source>This file holds no cookies.</source>
        <translation>Este archivo no contiene cookies.</translation>
    </message>
    <message>
        <source>This file holds no cookies of %1.</source>
        <translation>Este archivo no contiene cookies de %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>No se pudo leer este archivo.</translation>
    </message>
    <message>
        <source>Choose a cookies.txt file</source>
        <translation>Elegir un archivo cookies.txt</translation>
    </message>
    <message>
        <source>Sign in to %1</source>
        <translation>Iniciar sesión en %1</translation>
    </message>
    <message>
        <source>This link needs your %1 login. Use the cookies of a browser in which you are signed in to %1, or import a cookies.txt file exported from it.</source>
        <translation>Este enlace necesita su sesión de %1. Use las cookies de un navegador en el que haya iniciado sesión en %1 o importe un archivo cookies.txt exportado desde él.</translation>
    </message>
    <message>
        <source>Use cookies from my browser</source>
        <translation>Usar las cookies de mi navegador</translation>
    </message>
    <message>
        <source>No browser was found on this computer.</source>
        <translation>No se encontró ningún navegador en este equipo.</translation>
    </message>
    <message>
        <source>Import a cookies.txt file…</source>
        <translation>Importar un archivo cookies.txt…</translation>
    </message>
    <message>
        <source>Reading the cookies of %1…</source>
        <translation>Leyendo las cookies de %1…</translation>
    </message>
    <message>
        <source>Sign in in a window instead</source>
        <translation>Iniciar sesión en una ventana</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmDialog</name>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>¿Seguro que quieres eliminar esto?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DialogFrame</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DownloadRules</name>
    <message>
        <source>High Quality</source>
        <translation>Alta calidad</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Calidad media</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Calidad baja</translation>
    </message>
    <message>
        <source>Lossless Quality</source>
        <translation>Sin pérdida</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automática</translation>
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
        <translation>Baja 128 kbps</translation>
    </message>
    <message>
        <source>Audio.WAV</source>
        <translation>Audio · WAV</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>No video on this page</source>
        <translation>No hay ningún vídeo en esta página</translation>
    </message>
    <message>
        <source>The site needs a login</source>
        <translation>El sitio requiere iniciar sesión</translation>
    </message>
    <message>
        <source>The site did not answer in time</source>
        <translation>El sitio no respondió a tiempo</translation>
    </message>
    <message>
        <source>This link is not supported</source>
        <translation>Este enlace no es compatible</translation>
    </message>
    <message>
        <source>This link could not be read</source>
        <translation>No se pudo leer este enlace</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completados</translation>
    </message>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>Introduce una URL válida. Ejemplo de URL válida: </translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Some links couldn&apos;t be parsed successfully. Please check and try again.</source>
        <translation>No se pudieron analizar algunos enlaces. Revísalos e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Lo sentimos, se ha producido un error interno. Reinicia la aplicación e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Download path error, please reset!</source>
        <translation>La carpeta de destino no es válida. Elige otra.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>The file you are trying to access is no longer available</source>
        <translation>El archivo al que intentas acceder ya no está disponible.</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>No se pudo cambiar el nombre</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>Pegar URL</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL download tasks?</source>
        <translation>¿Seguro que quieres eliminar TODAS las descargas?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this download task from the list?</source>
        <translation>¿Seguro que quieres eliminar esta descarga de la lista?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear ALL items from the finished list?</source>
        <translation>¿Seguro que quieres quitar TODOS los elementos de la lista de completados?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this item from the finished list?</source>
        <translation>¿Seguro que quieres quitar este elemento de la lista de completados?</translation>
    </message>
</context>
<context>
    <name>DownloadingDelegate</name>
    <message>
        <source>ETA %1</source>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>En pausa %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>the site refused the download</source>
        <translation>el sitio rechazó la descarga</translation>
    </message>
    <message>
        <source>the site could not be reached</source>
        <translation>no se pudo acceder al sitio</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Paste URLs (Cmd-V)</source>
        <translation>Pegar URL (Cmd-V)</translation>
    </message>
    <message>
        <source>Paste URLs (Ctrl+V)</source>
        <translation>Pegar URL (Ctrl+V)</translation>
    </message>
    <message>
        <source>Paste video URLs</source>
        <translation>Pega URL de vídeos</translation>
    </message>
    <message>
        <source>Easily download audio and video from a vast collection of over 10,000 websites.</source>
        <translation>Descarga fácilmente audio y vídeo de más de 10.000 sitios web.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Reanudar todo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n elemento, %1</numerusform>
            <numerusform>%n elementos, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FinishedDelegate</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>FinishedPage</name>
    <message>
        <source>You haven&apos;t downloaded any files yet.</source>
        <translation>Todavía no has descargado ningún archivo.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completados</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n elemento, %1</numerusform>
            <numerusform>%n elementos, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Use cookies from a browser or a file instead</source>
        <translation>Usar cookies de un navegador o de un archivo</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Download service</source>
        <translation>Servicio de descarga</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
</context>
<context>
    <name>MultiVideoDialog</name>
    <message>
        <source>video parse error</source>
        <translation>No se pudieron analizar algunos vídeos</translation>
    </message>
    <message>
        <source>Download videos</source>
        <translation>Descargar vídeos</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Some videos may not be available in the quality you selected. In such cases, the videos will be downloaded in the closest available quality.</source>
        <translation>Puede que algunos vídeos no estén disponibles en la calidad elegida. En ese caso se descargarán en la calidad disponible más cercana.</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>Subtítulos originales</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Size not known yet</source>
        <translation>Tamaño aún desconocido</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n size(s) not known yet</source>
        <translation>
            <numerusform>%1 y %n tamaño aún desconocido</numerusform>
            <numerusform>%1 y %n tamaños aún desconocidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>New Version Found: %1</source>
        <translation>Nueva versión disponible: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>Estás usando la versión %1. ¿Quieres actualizar a la versión más reciente?</translation>
    </message>
    <message>
        <source>Ignore this version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>PageBar</name>
    <message>
        <source>Downloader</source>
        <translation>Descargador</translation>
    </message>
    <message>
        <source>Video to MP3</source>
        <translation>Vídeo a MP3</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>Introduce una URL válida. Ejemplo de URL válida: </translation>
    </message>
    <message>
        <source>Exceeded maximum limit. Please paste up to 50 links at a time.</source>
        <translation>Límite superado. Pega como máximo 50 enlaces a la vez.</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>Pegar URL</translation>
    </message>
    <message>
        <source>Paste URLs, one per line (maximum 50 URLs).</source>
        <translation>Pega las URL, una por línea (máximo 50).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analizando…</translation>
    </message>
    <message numerus="yes">
        <source>%n link(s) could not be read:</source>
        <translation>
            <numerusform>No se pudo leer %n enlace:</numerusform>
            <numerusform>No se pudieron leer %n enlaces:</numerusform>
        </translation>
    </message>
    <message>
        <source>Links that could not be read</source>
        <translation>Enlaces que no se pudieron leer</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RenameEditor</name>
    <message>
        <source>New name</source>
        <translation>Nuevo nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SaveToRow</name>
    <message>
        <source>Download</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>ServerFailure</name>
    <message>
        <source>tovmar could not be started: %1</source>
        <translation>No se pudo iniciar tovmar: %1</translation>
    </message>
    <message>
        <source>tovmar ended with exit code %1 before it was ready.</source>
        <translation>tovmar terminó con el código %1 antes de estar listo.</translation>
    </message>
    <message>
        <source>tovmar stopped unexpectedly before it was ready.</source>
        <translation>tovmar se detuvo inesperadamente antes de estar listo.</translation>
    </message>
</context>
<context>
    <name>ServiceRestartDialog</name>
    <message>
        <source>Background service</source>
        <translation>Servicio en segundo plano</translation>
    </message>
    <message>
        <source>The background service stopped and could not be started again. Its log ends with:</source>
        <translation>El servicio en segundo plano se detuvo y no se pudo volver a iniciar. Su registro termina con:</translation>
    </message>
    <message>
        <source>The background service stopped. Restarting…</source>
        <translation>El servicio en segundo plano se detuvo. Reiniciando…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Download</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>SettingsPane</name>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Download Path:</source>
        <translation>Carpeta de descarga:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Simultaneous video downloads:</source>
        <translation>Descargas de vídeo simultáneas:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Resume unfinished tasks on startup.</source>
        <translation>Reanudar las tareas pendientes al iniciar.</translation>
    </message>
    <message>
        <source>Auto shutdown on completion.</source>
        <translation>Apagar automáticamente al terminar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdownDialog</name>
    <message>
        <source>Auto shutdown</source>
        <translation>Apagado automático</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s. Save your work in other programs, or cancel the shutdown.</source>
        <translation>
            <numerusform>El equipo se apagará en %n s. Guarde su trabajo en otros programas o cancele el apagado.</numerusform>
            <numerusform>El equipo se apagará en %n s. Guarde su trabajo en otros programas o cancele el apagado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Shut down now</source>
        <translation>Apagar ahora</translation>
    </message>
</context>
<context>
    <name>ShutdownIndicator</name>
    <message>
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>Nota: «Apagar al terminar» está activado. El equipo se apagará automáticamente cuando termine la descarga.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Apagado auto</translation>
    </message>
</context>
<context>
    <name>SingleVideoDialog</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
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
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Get Video Thumbnail</source>
        <translation>Obtener miniatura</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>Subtítulos originales</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>No video track found in this video</source>
        <translation>No se encontró ninguna pista de vídeo en este vídeo</translation>
    </message>
    <message>
        <source>No audio track found in this video</source>
        <translation>No se encontró ninguna pista de audio en este vídeo</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Descargar de nuevo</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Already downloaded on %1</source>
        <translation>Ya descargado el %1</translation>
    </message>
    <message>
        <source>This video offers no quality that can be downloaded</source>
        <translation>Este vídeo no ofrece ninguna calidad que se pueda descargar</translation>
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
        <translation>Logotipo de Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Effortlessly download videos and audio for offline enjoyment</source>
        <translation>Descarga vídeos y audio fácilmente para disfrutarlos sin conexión</translation>
    </message>
</context>
<context>
    <name>TaskThumbnail</name>
    <message>
        <source>Play %1</source>
        <translation>Reproducir %1</translation>
    </message>
</context>
<context>
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizados</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>file does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>convert fail</source>
        <translation>Error en la conversión</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>No se pudo cambiar el nombre</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL convert task from the list?</source>
        <translation>¿Seguro que quieres eliminar TODAS las conversiones de la lista?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this convert task from the list?</source>
        <translation>¿Seguro que quieres eliminar esta conversión de la lista?</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Lo sentimos, se ha producido un error interno. Reinicia la aplicación y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>no sound found: not a video or audio file</source>
        <translation>no se encontró sonido: no es un archivo de vídeo o audio</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>no es un archivo legible</translation>
    </message>
    <message>
        <source>could not be added</source>
        <translation>no se pudo añadir</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added:</source>
        <translation>
            <numerusform>No se pudo añadir %n archivo:</numerusform>
            <numerusform>No se pudieron añadir %n archivos:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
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
        <translation>Nota: «Apagar al terminar» está activado. El equipo se apagará automáticamente cuando termine la descarga.</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>The download service could not start, so nothing can be downloaded or converted right now.</source>
        <translation>No se pudo iniciar el servicio de descarga. Ahora mismo no se puede descargar ni convertir.</translation>
    </message>
    <message>
        <source>There are active download tasks. Please confirm before exiting.</source>
        <translation>Hay descargas en curso. Confirma antes de salir.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Lo sentimos, se ha producido un error interno. Reinicia la aplicación e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Apagado automático</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s.</source>
        <translation>
            <numerusform>El equipo se apagará en %n s.</numerusform>
            <numerusform>El equipo se apagará en %n s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
</TS>
