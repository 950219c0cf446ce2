# One warning policy for every target of the tree.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
  # A local that hides another local; clang (the fuzzers' compiler) has no such narrow form.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wshadow=local)
  endif()
  if(VOPA_WERROR)
    add_compile_options(-Werror)
  endif()
endif()
