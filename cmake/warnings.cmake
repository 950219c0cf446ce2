# One warning policy for every target of the tree.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
  if(VOPA_WERROR)
    add_compile_options(-Werror)
  endif()
endif()
