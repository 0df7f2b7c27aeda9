// What the conversion scheduler reaches outside itself: the tools it runs (ffmpeg's conversions
// and still pictures, ffprobe) and the store of its tasks. The scheduler is handed both; the
// real forms run the tools of the program folder and write the database.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "convertInfo.h"
#include "error.h"
#include "schedulerSeam.h"

class ConfigInfo;
struct DB;

class ConvertTools {
  public:
    virtual ~ConvertTools() = default;
    // The conversion of the task's source into `out`, prepared, not started; ffmpeg's progress
    // report goes to `progress`, piece by piece, on the thread that waits for the run. Error 30
    // when the source is not a regular file.
    [[nodiscard]] virtual Result<std::shared_ptr<ToolRun>> prepareConversion(
        const ConvertInfo& task, const std::string& out,
        std::function<void(std::string_view)> progress) = 0;
    // The still picture 5 seconds into `in`, written into the program's own picture folder
    // (never beside the user's files): its path, or empty text when none was made (failures
    // are only logged).
    [[nodiscard]] virtual std::string thumbnail(const std::string& in) = 0;
    // Removes a picture of a deleted task when it is one that thumbnail() made.
    virtual void removeThumbnail(const std::string& picture) = 0;
    // ffprobe's description of a file; empty text when there is none.
    [[nodiscard]] virtual std::string probe(const std::string& file) = 0;
};

// The tools of the configuration's program folder (read at every call: it is set at start-up).
class SystemConvertTools final : public ConvertTools {
  public:
    explicit SystemConvertTools(const ConfigInfo& config) : config_(config) {}
    [[nodiscard]] Result<std::shared_ptr<ToolRun>> prepareConversion(
        const ConvertInfo& task, const std::string& out,
        std::function<void(std::string_view)> progress) override;
    [[nodiscard]] std::string thumbnail(const std::string& in) override;
    void removeThumbnail(const std::string& picture) override;
    [[nodiscard]] std::string probe(const std::string& file) override;

  private:
    const ConfigInfo& config_;
};

class ConvertStore {
  public:
    virtual ~ConvertStore() = default;
    // Every stored task.
    [[nodiscard]] virtual ConvertInfos load() = 0;
    // New tasks, in one transaction: each gets its id and temporary name, or none is stored
    // (error 10).
    [[nodiscard]] virtual MaybeError insert(const std::vector<ConvertInfo*>& infos) = 0;
    // One task's row (error 10 when it cannot be written), written at `now` on the scheduler's
    // steady clock: the record keeps the time as the moment it was last stored.
    [[nodiscard]] virtual MaybeError update(ConvertInfo& info, int64_t now) = 0;
    // The rows of those of `infos` that changed since they were last stored, in one go.
    virtual void updateChanged(const std::vector<ConvertInfo*>& infos, int64_t now) = 0;
    [[nodiscard]] virtual MaybeError remove(ConvertInfo& info) = 0;
    // The list form of `infos` (the tasks of the wanted kind) as JSON text; a size learnt on
    // the way is stored (at `now`).
    [[nodiscard]] virtual std::string listText(const std::vector<ConvertInfo*>& infos,
                                               bool finished, int64_t now) = 0;
};

// The convert_list table.
class DatabaseConvertStore final : public ConvertStore {
  public:
    explicit DatabaseConvertStore(DB& db) : db_(db) {}
    [[nodiscard]] ConvertInfos load() override;
    [[nodiscard]] MaybeError insert(const std::vector<ConvertInfo*>& infos) override;
    [[nodiscard]] MaybeError update(ConvertInfo& info, int64_t now) override;
    void updateChanged(const std::vector<ConvertInfo*>& infos, int64_t now) override;
    [[nodiscard]] MaybeError remove(ConvertInfo& info) override;
    [[nodiscard]] std::string listText(const std::vector<ConvertInfo*>& infos, bool finished,
                                       int64_t now) override;
    // One new task's row, outside any transaction: the record gets its temporary name first;
    // the new id is returned (the record keeps id 0). A failure is error 10.
    [[nodiscard]] Result<int64_t> insertRow(ConvertInfo& info);

  private:
    [[nodiscard]] Result<int64_t> writeNewRow(ConvertInfo& info);

    DB& db_;
};
