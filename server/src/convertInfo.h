// One conversion task: a local video file turned into one MP3 file in an output folder. The
// record holds what the user chose, what probing the source taught, and where the task stands;
// it names its output file, measures its progress from the file ffmpeg writes, and moves itself
// to and from the table convert_list (the store reads and writes its row form).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db.h"
#include "error.h"
#include "jsonValue.h"
#include "taskStatus.h"

struct ConvertInfo {
    int64_t id = 0;
    std::string name;
    std::string fileName;  // output base name in filePath: temporary until the task finishes
    std::string file;      // the source video
    std::string filePath;  // the output folder
    std::string audioBitrate;
    std::string audioSampleRate;
    ConvertStatus status = ConvertStatus::none;
    int64_t progress = 0;
    std::string thumbnail;
    std::string format;
    std::string quality;
    std::string samplingRate;
    std::string bitrate;
    int64_t volume = 0;
    int64_t videoSize = 0;
    int64_t audioSize = 0;
    int64_t startTime = 0;        // nanoseconds since 1970, when the current run began
    int64_t totalTime = 0;        // nanoseconds over all runs
    int64_t finishTime = 0;       // seconds since 1970
    double duration = 0;          // of the source, in seconds
    int64_t durationSeconds = 0;  // the same, rounded to whole seconds: stored and shown
    std::string title;            // the source's title tag, empty when it has none
    int64_t coverStream = -1;     // the index of the source's cover picture, -1 for none
    bool pauseSignal = false;
    // Set when the task is deleted while a run still holds the record: from then on nothing is
    // stored, so that a later task given the same id keeps its row.
    bool detached = false;
    bool sourceProbed = false;        // in memory only: probed in this run of the server
    bool sourceDescribed = false;     // in memory only: ffprobe gave a description
    bool sourceHasAudio = false;      // in memory only: the description holds an audio stream
    bool thumbnailSearched = false;   // in memory only
    std::vector<SqlValue> storedRow;  // the columns as last read or written
    int64_t storedAt = 0;  // the scheduler's steady-clock nanoseconds at the last write, 0 for none
    int64_t storedProgress = 0;  // the progress last written

    // The temporary name (`temp` true) or the first free final name built from `candidate`.
    void calculateFileName(bool temp, const std::string& candidate = {});

    // ffprobe's description of the source gives `quality` (first picture height), and from
    // the first audio stream `samplingRate` and `bitrate` where they are empty, `duration`,
    // the title tag and the cover picture. The source counts as probed from then on, whatever
    // the description held.
    void applySourceFacts(const std::string& probe);
    // Runs the ffprobe of `exeDir` on the source and applies its description (blocks: never
    // under a lock).
    void probeSource(const std::string& exeDir);
    // Whether ffprobe described the source and found no audio stream in it: nothing to convert.
    [[nodiscard]] bool sourceIsNoMedia() const { return sourceDescribed && !sourceHasAudio; }
    // The picture beside the source (name.jpg, .png or .jpeg), looked for once.
    void findThumbnail();
    // The refresh of a record, without any process: format, thumbnail, and the progress of a
    // finished task (100) or of a run under way (from `writtenMicros` of output, ffmpeg's own
    // report; negative while there is none). Stores nothing.
    void settle(int64_t writtenMicros = -1);

    // Measures the size the JSON form shows when it is not known yet; whether it was learnt
    // (the caller then stores the record).
    bool learnSize(bool finish);
    // The JSON form; `finish` selects the finished view.
    [[nodiscard]] ojson jsonView(bool finish) const;

    void formatPath();
    [[nodiscard]] std::string mp3File() const;
    // The bit rate ffmpeg is asked for: the user's, else (automatic) the tier the row shows for
    // the source's bit rate; empty text (the encoder's default) when the source's is unknown.
    [[nodiscard]] std::string requestedBitrate() const;
    [[nodiscard]] std::string stringId() const { return std::to_string(id); }

    // The columns an insert writes, and those an update writes (then the id).
    [[nodiscard]] std::vector<SqlValue> insertValues() const;
    [[nodiscard]] std::vector<SqlValue> updateValues() const;
    // Fills the record from a row of the load statement and remembers it as stored.
    void readRow(const Statement& row);
    // Whether the stored columns differ from the row last read or written.
    [[nodiscard]] bool changedSinceStored() const;
};

using ConvertInfos = std::vector<ConvertInfo>;

// The definition of the table convert_list.
[[nodiscard]] std::string convertListTable();
// The columns added to convert_list since its first release, one statement each: run after the
// table's definition, they add what an older database lacks and fail harmlessly elsewhere.
[[nodiscard]] std::vector<std::string> convertListAddedColumns();
// The statements of convert_list; the insert returns the new id.
[[nodiscard]] const TableStatements& convertListStatements();

// The percentage done when `written` seconds of a `duration`-second source are in the output:
// truncated, never 100 before the task is finished, 0 while the duration is unknown.
[[nodiscard]] int64_t convertProgress(double written, double duration);

// The tier of the automatic bit rate for a source's audio bit rate in bit/s: "128000" up to
// 128 kbit/s, "256000" up to 256 kbit/s, "320000" above; empty text when it is not a positive
// number.
[[nodiscard]] std::string automaticBitrate(const std::string& sourceBitrate);

// Whether a task belongs to the finished list (`finished` true) or to the unfinished one.
[[nodiscard]] bool inConvertList(const ConvertInfo& info, bool finished);

// The list form sent to the interface: the tasks of the wanted kind, each as its JSON form read
// back as a generic value (members in key order), highest id first. The caller has refreshed
// them, and measured the sizes the list shows.
[[nodiscard]] json convertInfoList(const std::vector<ConvertInfo*>& infos, bool finished);
// The same list written as JSON text directly, byte for byte what dumping convertInfoList
// gives: a poll over hundreds of tasks builds no document.
[[nodiscard]] std::string convertInfoListText(const std::vector<ConvertInfo*>& infos,
                                              bool finished);
