<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AboutPane</name>
    <message>
        <source>Valdrin Video Downloader logo</source>
        <translation>Logotipo do Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Valdrin Video Downloader</source>
        <translation>Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Version: %1 Build %2</source>
        <translation>Versão: %1 compilação %2</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>New Version Found: %1</source>
        <translation>Nova versão disponível: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>Você está usando a versão %1. Deseja atualizar para a versão mais recente?</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>You have the latest version installed: %1</source>
        <translation>Você já tem a versão mais recente: %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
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
        <translation>Atualizar componentes</translation>
    </message>
    <message>
        <source>Video Downloader needs to update some components. Once the update is complete, Video Downloader will restart. Please wait patiently.</source>
        <translation>O Video Downloader precisa atualizar alguns componentes. Quando a atualização terminar, o Video Downloader será reiniciado. Aguarde, por favor.</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Progresso da atualização</translation>
    </message>
    <message>
        <source>Restart later</source>
        <translation>Reiniciar depois</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedDelegate</name>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ConvertFinishedPage</name>
    <message>
        <source>You don&apos;t have any convert files yet.</source>
        <translation>Você ainda não tem arquivos convertidos.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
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
        <translation>Nenhum</translation>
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
            <numerusform>%n item, %1</numerusform>
            <numerusform>%n itens, %1</numerusform>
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
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Audio Bitrate</source>
        <translation>Taxa de bits do áudio</translation>
    </message>
    <message>
        <source>Audio Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Sample rate defines how many times per second a sound is sampled. For high-quality audio, we recommend either 44.1 kHz (CD Quality) or 48 kHz (DVD Quality)</source>
        <translation>A taxa de amostragem define quantas vezes por segundo um som é amostrado. Para áudio de alta qualidade, recomendamos 44,1 kHz (qualidade de CD) ou 48 kHz (qualidade de DVD).</translation>
    </message>
    <message>
        <source>Adjust Volume</source>
        <translation>Ajustar volume</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Escolher uma pasta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>ConvertingDelegate</name>
    <message>
        <source>Conversion failed</source>
        <translation>Falha na conversão</translation>
    </message>
    <message>
        <source>Conversion settings</source>
        <translation>Configurações de conversão</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
</context>
<context>
    <name>ConvertingPage</name>
    <message>
        <source>Drop video files here</source>
        <translation>Solte arquivos de vídeo aqui</translation>
    </message>
    <message>
        <source>Support various video formats, including mp4, m4v, mkv, avi, wmv, f4v, f4p, mov, and more.</source>
        <translation>Suporta vários formatos de vídeo, incluindo mp4, m4v, mkv, avi, wmv, f4v, f4p, mov e outros.</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Escolher arquivos</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
</context>
<context>
    <name>CookieSignInDialog</name>
    <message>
        <source>yt-dlp was not found beside the program. Update the components in the settings, or import a cookies.txt file.</source>
        <translation>O yt-dlp não foi encontrado junto ao programa. Atualize os componentes nas configurações ou importe um arquivo cookies.txt.</translation>
    </message>
    <message>
        <source>%1 holds no %2 login. Sign in to %2 in %1 first, or import a cookies.txt file.</source>
        <translation>%1 não tem login no %2. Entre primeiro no %2 pelo %1 ou importe um arquivo cookies.txt.</translation>
    </message>
    <message>
        <source>The cookies could not be stored.</source>
        <translation>Não foi possível guardar os cookies.</translation>
    </message>
    <message>
        <source>The cookies of %1 could not be read: %2</source>
        <translation>Não foi possível ler os cookies de %1: %2</translation>
    </message>
    <message>
        <source>%1 often keeps its cookies locked. Close it and try again, or import a cookies.txt file instead.</source>
        <translation>%1 costuma bloquear os seus cookies. Feche-o e tente novamente, ou importe um arquivo cookies.txt.</translation>
    </message>
    <message>
        <source>Line %1 of this file is not in the cookies.txt (Netscape) format.</source>
        <translation>A linha %1 deste arquivo não está no formato cookies.txt (Netscape).</translation>
    </message>
    <message>
        <source>This file holds no cookies.</source>
        <translation>Este arquivo não contém cookies.</translation>
    </message>
    <message>
        <source>This file holds no cookies of %1.</source>
        <translation>Este arquivo não contém cookies de %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Não foi possível ler este arquivo.</translation>
    </message>
    <message>
        <source>Choose a cookies.txt file</source>
        <translation>Escolher um arquivo cookies.txt</translation>
    </message>
    <message>
        <source>Sign in to %1</source>
        <translation>Entrar no %1</translation>
    </message>
    <message>
        <source>This link needs your %1 login. Use the cookies of a browser in which you are signed in to %1, or import a cookies.txt file exported from it.</source>
        <translation>Este link precisa do seu login no %1. Use os cookies de um navegador em que você esteja conectado ao %1 ou importe um arquivo cookies.txt exportado dele.</translation>
    </message>
    <message>
        <source>Use cookies from my browser</source>
        <translation>Usar os cookies do meu navegador</translation>
    </message>
    <message>
        <source>No browser was found on this computer.</source>
        <translation>Nenhum navegador foi encontrado neste computador.</translation>
    </message>
    <message>
        <source>Import a cookies.txt file…</source>
        <translation>Importar um arquivo cookies.txt…</translation>
    </message>
    <message>
        <source>Reading the cookies of %1…</source>
        <translation>Lendo os cookies de %1…</translation>
    </message>
    <message>
        <source>Sign in in a window instead</source>
        <translation>Entrar numa janela em vez disso</translation>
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
        <translation>Tem certeza de que deseja excluir isto?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DownloadRules</name>
    <message>
        <source>High Quality</source>
        <translation>Alta qualidade</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Qualidade média</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Baixa qualidade</translation>
    </message>
    <message>
        <source>Lossless Quality</source>
        <translation>Sem perdas</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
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
        <translation>Áudio · MP3</translation>
    </message>
    <message>
        <source>HQ 320 Kbps</source>
        <translation>Alta 320 kbps</translation>
    </message>
    <message>
        <source>MQ 256 Kbps</source>
        <translation>Média 256 kbps</translation>
    </message>
    <message>
        <source>LQ 128 Kbps</source>
        <translation>Baixa 128 kbps</translation>
    </message>
    <message>
        <source>Audio.WAV</source>
        <translation>Áudio · WAV</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>No video on this page</source>
        <translation>Nenhum vídeo nesta página</translation>
    </message>
    <message>
        <source>The site needs a login</source>
        <translation>O site exige login</translation>
    </message>
    <message>
        <source>The site did not answer in time</source>
        <translation>O site não respondeu a tempo</translation>
    </message>
    <message>
        <source>This link is not supported</source>
        <translation>Este link não é suportado</translation>
    </message>
    <message>
        <source>This link could not be read</source>
        <translation>Não foi possível ler este link</translation>
    </message>
</context>
<context>
    <name>DownloaderPage</name>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>Informe um URL válido. Exemplo de URL válido: </translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Some links couldn&apos;t be parsed successfully. Please check and try again.</source>
        <translation>Não foi possível analisar alguns links. Verifique-os e tente novamente.</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Desculpe, ocorreu um erro interno. Reinicie o aplicativo e tente novamente.</translation>
    </message>
    <message>
        <source>Download path error, please reset!</source>
        <translation>Pasta de destino inválida. Escolha outra.</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>The file you are trying to access is no longer available</source>
        <translation>O arquivo que você tenta abrir não está mais disponível.</translation>
    </message>
    <message>
        <source>rename failed</source>
        <translation>Falha ao renomear</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>Colar URLs</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL download tasks?</source>
        <translation>Tem certeza de que deseja excluir TODOS os downloads?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this download task from the list?</source>
        <translation>Tem certeza de que deseja excluir este download da lista?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear ALL items from the finished list?</source>
        <translation>Tem certeza de que deseja remover TODOS os itens da lista de concluídos?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this item from the finished list?</source>
        <translation>Tem certeza de que deseja remover este item da lista de concluídos?</translation>
    </message>
</context>
<context>
    <name>DownloadingDelegate</name>
    <message>
        <source>ETA %1</source>
        <translation>Restam %1</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>Analisando</translation>
    </message>
    <message>
        <source>Paused %1</source>
        <translation>Pausado %1</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erro %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Erro %1: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>não é possível gravar na pasta</translation>
    </message>
    <message>
        <source>the site refused the download</source>
        <translation>o site recusou o download</translation>
    </message>
    <message>
        <source>the site could not be reached</source>
        <translation>não foi possível acessar o site</translation>
    </message>
</context>
<context>
    <name>DownloadingPage</name>
    <message>
        <source>Paste URLs (Cmd-V)</source>
        <translation>Colar URLs (Cmd-V)</translation>
    </message>
    <message>
        <source>Paste URLs (Ctrl+V)</source>
        <translation>Colar URLs (Ctrl+V)</translation>
    </message>
    <message>
        <source>Paste video URLs</source>
        <translation>Cole URLs de vídeos</translation>
    </message>
    <message>
        <source>Easily download audio and video from a vast collection of over 10,000 websites.</source>
        <translation>Baixe áudio e vídeo de mais de 10.000 sites com facilidade.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Retomar tudo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n item, %1</numerusform>
            <numerusform>%n itens, %1</numerusform>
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
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Você ainda não baixou nenhum arquivo.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s), %1</source>
        <translation>
            <numerusform>%n item, %1</numerusform>
            <numerusform>%n itens, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Use cookies from a browser or a file instead</source>
        <translation>Usar cookies de um navegador ou de um arquivo em vez disso</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Download service</source>
        <translation>Serviço de download</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
</context>
<context>
    <name>MultiVideoDialog</name>
    <message>
        <source>video parse error</source>
        <translation>Não foi possível analisar alguns vídeos</translation>
    </message>
    <message>
        <source>Download videos</source>
        <translation>Baixar vídeos</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Some videos may not be available in the quality you selected. In such cases, the videos will be downloaded in the closest available quality.</source>
        <translation>Alguns vídeos podem não estar disponíveis na qualidade escolhida. Nesse caso, serão baixados na qualidade disponível mais próxima.</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>Legendas originais</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Size not known yet</source>
        <translation>Tamanho ainda desconhecido</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n size(s) not known yet</source>
        <translation>
            <numerusform>%1 e %n tamanho ainda desconhecido</numerusform>
            <numerusform>%1 e %n tamanhos ainda desconhecidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewVersionDialog</name>
    <message>
        <source>New Version Found: %1</source>
        <translation>Nova versão disponível: %1</translation>
    </message>
    <message>
        <source>You are currently using version %1. Would you like to upgrade to the latest version?</source>
        <translation>Você está usando a versão %1. Deseja atualizar para a versão mais recente?</translation>
    </message>
    <message>
        <source>Ignore this version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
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
        <translation>Vídeo para MP3</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Please provide a valid URL. An example of a valid URL is: </source>
        <translation>Informe um URL válido. Exemplo de URL válido: </translation>
    </message>
    <message>
        <source>Exceeded maximum limit. Please paste up to 50 links at a time.</source>
        <translation>Limite excedido. Cole no máximo 50 links de cada vez.</translation>
    </message>
    <message>
        <source>Paste URLs</source>
        <translation>Colar URLs</translation>
    </message>
    <message>
        <source>Paste URLs, one per line (maximum 50 URLs).</source>
        <translation>Cole os URLs, um por linha (máximo de 50).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>A analisar…</translation>
    </message>
    <message numerus="yes">
        <source>%n link(s) could not be read:</source>
        <translation>
            <numerusform>Não foi possível ler %n link:</numerusform>
            <numerusform>Não foi possível ler %n links:</numerusform>
        </translation>
    </message>
    <message>
        <source>Links that could not be read</source>
        <translation>Links que não puderam ser lidos</translation>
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
        <translation>Novo nome</translation>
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
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
</context>
<context>
    <name>ServerFailure</name>
    <message>
        <source>tovmar could not be started: %1</source>
        <translation>Não foi possível iniciar o tovmar: %1</translation>
    </message>
    <message>
        <source>tovmar ended with exit code %1 before it was ready.</source>
        <translation>O tovmar foi encerrado com o código %1 antes de ficar pronto.</translation>
    </message>
    <message>
        <source>tovmar stopped unexpectedly before it was ready.</source>
        <translation>O tovmar parou inesperadamente antes de ficar pronto.</translation>
    </message>
</context>
<context>
    <name>ServiceRestartDialog</name>
    <message>
        <source>Background service</source>
        <translation>Serviço em segundo plano</translation>
    </message>
    <message>
        <source>The background service stopped and could not be started again. Its log ends with:</source>
        <translation>O serviço em segundo plano parou e não pôde ser iniciado novamente. O registro termina com:</translation>
    </message>
    <message>
        <source>The background service stopped. Restarting…</source>
        <translation>O serviço em segundo plano parou. Reiniciando…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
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
        <translation>Área de Trabalho</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>SettingsEntry</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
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
        <translation>Pasta de download:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Simultaneous video downloads:</source>
        <translation>Downloads simultâneos de vídeo:</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Resume unfinished tasks on startup.</source>
        <translation>Retomar tarefas inacabadas ao iniciar.</translation>
    </message>
    <message>
        <source>Auto shutdown on completion.</source>
        <translation>Desligar automaticamente ao concluir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdownDialog</name>
    <message>
        <source>Auto shutdown</source>
        <translation>Desligamento automático</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s. Save your work in other programs, or cancel the shutdown.</source>
        <translation>
            <numerusform>O computador será desligado em %n s. Salve seu trabalho em outros programas ou cancele o desligamento.</numerusform>
            <numerusform>O computador será desligado em %n s. Salve seu trabalho em outros programas ou cancele o desligamento.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Shut down now</source>
        <translation>Desligar agora</translation>
    </message>
</context>
<context>
    <name>ShutdownIndicator</name>
    <message>
        <source>Please note: &quot;Auto shutdown on completion&quot; is enabled. Your computer will automatically shut down after the download is complete.</source>
        <translation>Atenção: &quot;Desligar ao concluir&quot; está ativado. O computador será desligado automaticamente após o download.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Desligar auto</translation>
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
        <translation>Áudio (MP3)</translation>
    </message>
    <message>
        <source>Audio(WAV)</source>
        <translation>Áudio (WAV)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Get Video Thumbnail</source>
        <translation>Obter miniatura</translation>
    </message>
    <message>
        <source>Original Subtitles</source>
        <translation>Legendas originais</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>No video track found in this video</source>
        <translation>Nenhuma faixa de vídeo encontrada neste vídeo</translation>
    </message>
    <message>
        <source>No audio track found in this video</source>
        <translation>Nenhuma faixa de áudio encontrada neste vídeo</translation>
    </message>
    <message>
        <source>Download again</source>
        <translation>Baixar novamente</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Already downloaded on %1</source>
        <translation>Já baixado em %1</translation>
    </message>
    <message>
        <source>This video offers no quality that can be downloaded</source>
        <translation>Este vídeo não oferece nenhuma qualidade que possa ser baixada</translation>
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
        <translation>Logotipo do Valdrin Video Downloader</translation>
    </message>
    <message>
        <source>Effortlessly download videos and audio for offline enjoyment</source>
        <translation>Baixe vídeos e áudio com facilidade para curtir offline</translation>
    </message>
</context>
<context>
    <name>TaskThumbnail</name>
    <message>
        <source>Play %1</source>
        <translation>Reproduzir %1</translation>
    </message>
</context>
<context>
    <name>Video2Mp3Page</name>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>file does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>convert fail</source>
        <translation>Falha na conversão</translation>
    </message>
    <message>
        <source>Rename failed</source>
        <translation>Falha ao renomear</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>Folder does not exist</source>
        <translation>A pasta não existe</translation>
    </message>
    <message>
        <source>Are you sure you want to delete ALL convert task from the list?</source>
        <translation>Tem certeza de que deseja excluir TODAS as conversões da lista?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this convert task from the list?</source>
        <translation>Tem certeza de que deseja excluir esta conversão da lista?</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Desculpe, ocorreu um erro interno no programa. Reinicie o aplicativo e tente novamente.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>no sound found: not a video or audio file</source>
        <translation>nenhum som encontrado: não é um arquivo de vídeo ou áudio</translation>
    </message>
    <message>
        <source>not a file that can be read</source>
        <translation>não é um arquivo legível</translation>
    </message>
    <message>
        <source>could not be added</source>
        <translation>não pôde ser adicionado</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added:</source>
        <translation>
            <numerusform>%n arquivo não pôde ser adicionado:</numerusform>
            <numerusform>%n arquivos não puderam ser adicionados:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WLoading</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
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
        <translation>Atenção: &quot;Desligar ao concluir&quot; está ativado. O computador será desligado automaticamente após o download.</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de Trabalho</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>The download service could not start, so nothing can be downloaded or converted right now.</source>
        <translation>O serviço de download não pôde iniciar. No momento não é possível baixar nem converter.</translation>
    </message>
    <message>
        <source>There are active download tasks. Please confirm before exiting.</source>
        <translation>Há downloads em andamento. Confirme antes de sair.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Sorry, an internal exception has occurred in the program. Please restart the application and try again.</source>
        <translation>Desculpe, ocorreu um erro interno. Reinicie o aplicativo e tente novamente.</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Desligamento automático</translation>
    </message>
    <message numerus="yes">
        <source>Your computer will shut down in %n s.</source>
        <translation>
            <numerusform>O computador será desligado em %n s.</numerusform>
            <numerusform>O computador será desligado em %n s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
</TS>
