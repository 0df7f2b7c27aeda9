/*
 * Gathers the units' table definitions into one list, whose order is the creation order.
 */
#include "tables.h"

#include "cache.h"
#include "convertInfo.h"
#include "db.h"
#include "downloadInfo.h"

std::vector<std::string> databaseTables() {
    return {downloadListTable(), std::string(kSettingsTable), convertListTable(),
            std::string(Cache::kTable)};
}
