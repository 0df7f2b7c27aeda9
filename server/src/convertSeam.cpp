#include "convertSeam.h"

#include "childProcess.h"
#include "cmd.h"
#include "configInfo.h"

Result<std::shared_ptr<ToolRun>> SystemConvertTools::prepareConversion(
    const ConvertInfo& task, const std::string& out,
    std::function<void(std::string_view)> progress) {
    Result<std::shared_ptr<ToolRun>> result;
    auto prepared = ffmpegConvertVideioToMp3(config_.exeDir, task.file, task.audioBitrate,
                                             task.audioSampleRate, task.volume, out);
    if (prepared.error) {
        result.error = prepared.error;
        return result;
    }
    prepared.value->setOutputSink(std::move(progress));
    result.value = std::make_shared<ChildRun>(std::move(prepared.value));
    return result;
}

void SystemConvertTools::thumbnail(const std::string& in, const std::string& out) {
    ffmpegGetVideoThumbnail(config_.exeDir, in, out);
}

std::string SystemConvertTools::probe(const std::string& file) {
    return ffprobeGetFileInfo(config_.exeDir, file);
}

ConvertInfos DatabaseConvertStore::load() {
    return loadConvertInfos(db_);
}

MaybeError DatabaseConvertStore::insert(const std::vector<ConvertInfo*>& infos) {
    return insertConvertInfos(db_, infos);
}

MaybeError DatabaseConvertStore::update(ConvertInfo& info) {
    return info.update(db_);
}

void DatabaseConvertStore::updateChanged(const std::vector<ConvertInfo*>& infos) {
    storeChangedConvertInfos(db_, infos);
}

MaybeError DatabaseConvertStore::remove(ConvertInfo& info) {
    return info.remove(db_);
}

std::string DatabaseConvertStore::listText(const std::vector<ConvertInfo*>& infos, bool finished) {
    return convertInfoListText(db_, infos, finished);
}
