// The fatal data error that a call of one of the game's readers raises.
#pragma once

#include <gtest/gtest.h>

#include "headless_fixture.h"

// A call that raises none fails the test and answers an empty error.
template <typename Call>
FatalDataError fatalOf(Call call) {
  try {
    call();
  } catch (const FatalThrown& e) {
    return e.error;
  }
  ADD_FAILURE() << "accepted";
  return {};
}
