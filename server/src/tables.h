// The tables of tovmar.db, each defined by the unit whose records it holds.
#pragma once

#include <string>
#include <vector>

// The definitions of download_list, settings, convert_list and caches, in the order of
// their creation, then the statements adding the columns that older databases lack.
[[nodiscard]] std::vector<std::string> databaseTables();
