# Warnings for our own targets; third-party headers come in as SYSTEM includes.
option(KIVOTRA_WERROR "Treat warnings as errors" OFF)

function(kivotra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KIVOTRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
