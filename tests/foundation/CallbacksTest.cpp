/*
 * Checks two small helpers: a callback that hands on the values stored in it whatever its caller
 * sends, and a logger found by name whose samples leave no text.
 */
#include "foundation/EscalatedTimeLogger.h"
#include "foundation/ParametrizedCallback.h"

#include <gtest/gtest.h>

#include <string>

using zarrow::EscalatedTimeLogger;
using zarrow::ParametrizedCallback;

// The three calls append to got in order, so got[0] holds one value, got[1] two, and got[2] a
// single null.
TEST(ParametrizedCallback, PassesItsOwnValuesAndIgnoresTheCallersArguments) {
    std::vector<ParametrizedCallback::Params> got;
    auto record = [&](const ParametrizedCallback::Params& p) { got.push_back(p); };

    ParametrizedCallback one(record, std::string("a"));
    one.callback(1, std::string("y"));
    ParametrizedCallback two(record, std::string("a"), 2);
    // The typed form takes 9 and "z" to fit its caller's signature and discards both.
    two.asCallback<int, const std::string&>()(9, "z");
    // The first value is passed even when it is null; only the second is dropped when unset.
    ParametrizedCallback nullFirst(record, nullptr, nullptr);
    nullFirst.callback();

    ASSERT_EQ(got.size(), 3u);
    ASSERT_EQ(got[0].size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(got[0][0]), "a");
    ASSERT_EQ(got[1].size(), 2u);
    EXPECT_EQ(std::any_cast<int>(got[1][1]), 2);
    EXPECT_EQ(got[2].size(), 1u);
}

TEST(EscalatedTimeLogger, OneLoggerPerNameThatRecordsNothing) {
    auto& first = EscalatedTimeLogger::getLogger("MainInit");
    first.takeSample("MainStart");
    first.takeSample("connectionDone", true);
    // Addresses are compared because identity matters: the same name must give the same object.
    EXPECT_EQ(&EscalatedTimeLogger::getLogger("MainInit"), &first);
    EXPECT_NE(&EscalatedTimeLogger::getLogger("GameStart"), &first);
    EXPECT_EQ(first.toString(), "");
}
