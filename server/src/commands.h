// The one table from command name to handler, with the flag of the command after whose reply
// the server stops and the flag of those that block. It sits above the handlers; main.cpp
// hands it to the endpoint.
#pragma once

#include "cmdHandler.h"

[[nodiscard]] const CommandTable& commandTable();
