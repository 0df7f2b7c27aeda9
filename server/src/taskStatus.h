// Where a task stands. The statuses are values inside the server; their texts appear only where
// a record is written to or read from JSON and the database.
#pragma once

#include <string_view>

// `none` is a record that has no status yet; its text is empty (the column's default).
enum class DownloadStatus { none, waiting, analyzing, downloading, pause, error, finish };
enum class ConvertStatus { none, waiting, converting, pause, error, finish };

[[nodiscard]] std::string_view statusText(DownloadStatus status);
[[nodiscard]] std::string_view statusText(ConvertStatus status);
// The status a text names; a text that names none gives `none`.
void parseStatus(std::string_view text, DownloadStatus& status);
void parseStatus(std::string_view text, ConvertStatus& status);
