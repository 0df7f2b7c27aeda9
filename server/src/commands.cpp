#include "commands.h"

#include "config.h"
#include "convert.h"
#include "download.h"

const CommandTable& commandTable() {
    // One command a line (clang-format would pack them), so that additions merge cleanly.
    // Blocking: it starts or waits on a child process, waits on the network, or writes files or
    // the database (whose lock another program may hold for seconds). The others (the setting
    // and the lists, which the window polls) run on the listener's I/O threads.
    // clang-format off
    static const CommandTable table = {
        {"getSetting", {.run = getSettingCmd}},
        {"saveSetting", {.run = saveSettingCmd, .blocking = true}},
        {"saveInfo", {.run = saveInfoCmd, .blocking = true}},
        {"exitServer", {.run = exitServerCmd, .exitAfterReply = true}},
        {"checkUpdate", {.run = checkUpdateCmd, .blocking = true}},
        {"update", {.run = updateCmd, .blocking = true}},
        {"parseVideo", {.run = parseVideoCmd, .blocking = true}},
        {"download", {.run = downloadCmd, .blocking = true}},
        {"list", {.run = listCmd}},
        {"getDownloadFinish", {.run = getDownloadFinishCmd}},
        {"pauseDownload", {.run = pauseDownloadCmd, .blocking = true}},
        {"resumeDownload", {.run = resumeDownloadCmd, .blocking = true}},
        {"deleteDownload", {.run = deleteDownloadCmd, .blocking = true}},
        {"renameDownload", {.run = renameDownloadCmd, .blocking = true}},
        {"addConvert", {.run = addConvertCmd, .blocking = true}},
        {"saveConvertSetting", {.run = saveConvertSettingCmd, .blocking = true}},
        {"convert", {.run = convertCmd, .blocking = true}},
        {"getConvert", {.run = getConvertCmd}},
        {"getConvertFinish", {.run = getConvertFinishCmd}},
        {"deleteConvert", {.run = deleteConvertCmd, .blocking = true}},
        {"pauseConvert", {.run = pauseConvertCmd, .blocking = true}},
        {"resumeConvert", {.run = resumeConvertCmd, .blocking = true}},
        {"renameConvert", {.run = renameConvertCmd, .blocking = true}},
    };
    // clang-format on
    return table;
}
