#include "convertSeam.h"

#include <filesystem>
#include <system_error>

#include "cmd.h"
#include "configInfo.h"
#include "debuger.h"
#include "paths.h"
#include "process.h"
#include "utils.h"

namespace {

// The folder of the conversions' pictures in the data folder.
std::string pictureFolder(const ConfigInfo& config) {
    return joinPath(config.path, "thumbnails");
}

// The source's own picture, else the task's picture file when there is one.
Mp3Tags tagsOf(const ConvertInfo& task) {
    Mp3Tags tags;
    tags.title = task.title.empty() ? task.name : task.title;
    tags.coverStream = task.coverStream;
    std::error_code ec;
    if (tags.coverStream < 0 && !task.thumbnail.empty() &&
        std::filesystem::is_regular_file(task.thumbnail, ec) &&
        std::filesystem::file_size(task.thumbnail, ec) > 0 && !ec) {
        tags.coverFile = task.thumbnail;
    }
    return tags;
}

}  // namespace

Result<std::shared_ptr<ToolRun>> SystemConvertTools::prepareConversion(
    const ConvertInfo& task, const std::string& out,
    std::function<void(std::string_view)> progress) {
    Result<std::shared_ptr<ToolRun>> result;
    Mp3Tags tags = tagsOf(task);
    auto prepared = ffmpegConvertVideioToMp3(config_.exeDir, task.file, task.requestedBitrate(),
                                             task.audioSampleRate, task.volume, out, &tags);
    if (prepared.error) {
        result.error = prepared.error;
        return result;
    }
    prepared.value->setOutputSink(std::move(progress));
    result.value = std::make_shared<ChildRun>(std::move(prepared.value));
    return result;
}

std::string SystemConvertTools::thumbnail(const std::string& in) {
    std::string folder = pictureFolder(config_);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        debug("create thumbnail folder failed: %v", ec.message());
        return {};
    }
    Result<std::string> tag = generateRandomString(16);
    if (tag.error) {
        return {};
    }
    std::string out = joinPath(folder, "convert-" + tag.value + ".jpg");
    ffmpegGetVideoThumbnail(config_.exeDir, in, out);
    return std::filesystem::is_regular_file(out, ec) ? out : std::string();
}

void SystemConvertTools::removeThumbnail(const std::string& picture) {
    if (picture.empty()) {
        return;
    }
    std::filesystem::path folder = std::filesystem::path(pictureFolder(config_));
    std::filesystem::path file = std::filesystem::path(picture);
    // Only a picture of our own folder: a picture beside the source belongs to the user.
    if (file.parent_path().lexically_normal() != folder.lexically_normal()) {
        return;
    }
    std::error_code ec;
    if (!std::filesystem::remove(file, ec) && ec) {
        debug("remove thumbnail failed: %v", ec.message());
    }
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
