// Names for the cases of a parameterised test: the case's own name with
// every byte that a test name may not hold turned into '_'.
#pragma once

#include <cctype>
#include <string>

struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string name = info.param.name;
    for (char& c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c))) {
        c = '_';
      }
    }
    return name;
  }
};
