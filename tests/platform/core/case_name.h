#pragma once
// Names of parameterised test cases from the `name` text of their parameter: letters and digits
// kept, everything else '_' ("full disk" -> full_disk), so a failure names its case.
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace nf::test {

template <class Param> std::string caseName(const ::testing::TestParamInfo<Param>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace nf::test
