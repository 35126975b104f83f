# Warnings for our own targets; third-party headers come in as SYSTEM includes.
option(KIVOTRA_WERROR "Treat warnings as errors" OFF)

function(kivotra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 at -O2 and above reports some std::string concatenations inside its own headers as
  # overlapping copies (a known false positive of that release), which would fail optimised
  # builds with -Werror.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # rapidjson's member iterators compare only against its const iterator; C++20's reversed
  # candidates make clang call every comparison of two mutable iterators ambiguous, although the
  # call it makes is the only sensible one.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wno-ambiguous-reversed-operator)
  endif()
  if(KIVOTRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
