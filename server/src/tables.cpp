/*
 * Collects the schema statements of the units in one list, table definitions first, because a
 * column can only be added to a table that exists.
 */
#include "tables.h"

#include "cache.h"
#include "convertInfo.h"
#include "db.h"
#include "downloadInfo.h"

std::vector<std::string> databaseTables() {
    std::vector<std::string> tables = {downloadListTable(), std::string(kSettingsTable),
                                       convertListTable(), std::string(Cache::kTable)};
    for (std::string& added : downloadListAddedColumns()) {
        tables.push_back(std::move(added));
    }
    for (std::string& added : convertListAddedColumns()) {
        tables.push_back(std::move(added));
    }
    return tables;
}
