// HTML character references, as found in page titles.
#pragma once

#include <string>
#include <string_view>

// Decodes HTML character references as a browser does: named ones ("&amp;", also the legacy
// forms without ";" such as "&amp"), decimal and hexadecimal ones ("&#233;", "&#xE9;").
// Text that is not a reference stays as it is.
[[nodiscard]] std::string decodeHTMLEntities(std::string_view text);
