// How a table's rows are named in gtest's output: by the row's own name, in
// the test's name and wherever gtest prints the row (a failed assertion
// shows "where GetParam() = <name>" rather than the row's bytes).
//
// gtest finds a printer by argument-dependent lookup, in the row's own
// namespace, so a file whose rows live elsewhere (an unnamed namespace) says
//     using zindle::test::PrintTo;
// there. The constraint keeps the printer off every type without a name.
#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zindle::test {

template<typename Row>
concept NamedRow = requires(const Row &row)
{
    std::string(row.name);
};

template<NamedRow Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << std::string(row.name);
}

// The last argument of INSTANTIATE_TEST_SUITE_P: each case is named after
// its row.
struct TRowName
{
    template<NamedRow Row> std::string operator()(const testing::TestParamInfo<Row> &info) const
    {
        return std::string(info.param.name);
    }
};

inline constexpr TRowName kRowName;

} // namespace zindle::test
