#include "utils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(SmallUtilities, RandomStringsAreUrlSafeAndDiffer) {
    std::set<std::string> seen;
    for (int length : {1, 2, 3, 4, 8, 8, 8, 31}) {
        auto result = generateRandomString(length);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value.size(), static_cast<size_t>(length));
        EXPECT_EQ(result.value.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << result.value;
        if (length == 8) {
            EXPECT_TRUE(seen.insert(result.value).second);
        }
    }
}

TEST(Security, ConstantTimeEquals) {
    EXPECT_TRUE(constantTimeEquals("token", "token"));
    EXPECT_FALSE(constantTimeEquals("token", "tokem"));
    EXPECT_FALSE(constantTimeEquals("token", "token2"));
    EXPECT_FALSE(constantTimeEquals("", "x"));
}
