# cmake -DSOURCE=DIR -DOUT=FILE -P built_from.cmake
# Writes the commit that the sources stand at, and whether they were changed since, into a header.
# The header is only rewritten when that changes, so an unchanged build stays as it is.
execute_process(
  COMMAND git describe --always --dirty --abbrev=10
  WORKING_DIRECTORY ${SOURCE}
  OUTPUT_VARIABLE commit
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET
  RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "an unknown commit")
endif()
file(CONFIGURE OUTPUT ${OUT} @ONLY CONTENT [=[
#pragma once
// Written by cmake/built_from.cmake at every build.
inline constexpr char kBuiltFrom[] = "@commit@";
]=])
