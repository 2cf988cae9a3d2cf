// What the field reports have in common.
#pragma once

#include <string>
#include <string_view>

namespace vardune::fielddata {

// A column in which 0 means "not measured" and stays blank.
std::string FieldOrBlank(float value, std::string_view mask);

}  // namespace vardune::fielddata
