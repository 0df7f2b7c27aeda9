/*
 * Runs a table of texts through decodeHTMLEntities and compares the UTF-8 results, covering named,
 * decimal and hexadecimal references and text that must come through unchanged.
 */
#include "htmlEntities.h"

#include <gtest/gtest.h>

#include <utility>

TEST(DecodeHTMLEntities, DecodesAsABrowserDoes) {
    // Code points that cannot be characters (0, 1114112 = 0x110000, the surrogate 0xD800) become
    // U+FFFD, while 128 maps to the euro sign.
    const std::pair<const char*, const char*> cases[] = {
        {"Tom &amp; Jerry", "Tom & Jerry"},
        {"&lt;Live&gt;: &quot;q&quot; &#39;s&#39;", "<Live>: \"q\" 's'"},
        {"caf&#233; caf&#xE9; caf&#XE9", "caf\xc3\xa9 caf\xc3\xa9 caf\xc3\xa9"},
        {"&amp without semicolon, &ampx", "& without semicolon, &x"},
        {"&notit; &notin;", "\xc2\xacit; \xe2\x88\x89"},  // longest legacy prefix, full name
        {"&nosuchname; & &; &#; &#x;", "&nosuchname; & &; &#; &#x;"},
        {"&#128; &#0; &#1114112; &#xD800;", "\xe2\x82\xac \xef\xbf\xbd \xef\xbf\xbd \xef\xbf\xbd"},
        {"&CounterClockwiseContourIntegral;", "\xe2\x88\xb3"},
        {"100% plain", "100% plain"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(decodeHTMLEntities(in), out) << in;
    }
}
