/*
 * Turns task states into texts and back, using one array per kind of task. An enumerator's value
 * is its index in the array, so a new state needs its text at the same position.
 */
#include "taskStatus.h"

#include <cstddef>
#include <iterator>

namespace {

// Indexed by the enumerators, in their order.
constexpr std::string_view kDownloadTexts[] = {"",      "waiting", "analyzing", "downloading",
                                               "pause", "error",   "finish"};
// Positions differ between the arrays: "pause" is 4 for downloads but 3 here.
constexpr std::string_view kConvertTexts[] = {"",      "waiting", "converting",
                                              "pause", "error",   "finish"};

template <class Status, size_t N>
void parseText(std::string_view text, const std::string_view (&texts)[N], Status& status) {
    // Set first, so an unknown text does not leave the caller's old status standing.
    status = Status::none;
    for (size_t i = 0; i < N; ++i) {
        if (texts[i] == text) {
            status = static_cast<Status>(i);
            return;
        }
    }
}

}  // namespace

std::string_view statusText(DownloadStatus status) {
    return kDownloadTexts[static_cast<size_t>(status)];
}

std::string_view statusText(ConvertStatus status) {
    return kConvertTexts[static_cast<size_t>(status)];
}

void parseStatus(std::string_view text, DownloadStatus& status) {
    parseText(text, kDownloadTexts, status);
}

void parseStatus(std::string_view text, ConvertStatus& status) {
    parseText(text, kConvertTexts, status);
}
