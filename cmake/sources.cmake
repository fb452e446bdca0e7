# Targets take every source of a folder, so adding a place or a test needs no edit here.

# folder_library(NAME FOLDER [EXCLUDE REGEX]): all sources below the folder but main.cpp.
function(folder_library name folder)
  cmake_parse_arguments(arg "" EXCLUDE "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources})
endfunction()

# program(NAME MAIN LIBRARY...)
function(program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# Gives FOLDER/fingerprint.cpp a hash of the folder's code as the macro MACRO. It is part of every
# cache key, so a changed brush repaints and a changed synthesiser plays again.
function(code_fingerprint target folder macro)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
  set(hashes "")
  foreach(source ${sources})
    file(SHA1 ${source} hash)
    string(APPEND hashes ${hash})
  endforeach()
  string(SHA1 hash "${hashes}")
  set_property(SOURCE ${folder}/fingerprint.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${macro}="${hash}")
endfunction()
